/*
 * Builds the notice from a logo, a text and two buttons, with the countdown text held inside the
 * close button.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/steam_tip.h"

using namespace engine;
using namespace kit;

View SteamTip::MakeView(Ref<SteamTip>& field, ScreenShell& shell) {
  constexpr Vec2 LogoSize{450, 210};
  const View box = Box("公告");
  const View dialog = Dialog(box).Named("SteamTip").Hidden().As(field);
  SteamTip& tip = *field;
  // The jump button's handler goes through shell_ for the address and the tips, so it is set here,
  // before the button can be pressed.
  tip.shell_ = shell;
  box.Holding(Art("logo").Size(LogoSize),
              Label("这杯茶还合口味吗？\n到商店页面留一句评价吧，\n亲戚们都等着听呢。", theme::Body.Centered()),
              Row({}, TextButton("关闭", tip.CloseRect).Holding(Label("", theme::Note).As(tip.TimeText)).Grow(),
                  TextButton("去商店看看", tip.JumpButton, {.look = theme::RedButton}).Grow()));
  return dialog.As(tip.Animator);
}
