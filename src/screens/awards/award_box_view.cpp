/*
 * Builds the award box hidden, lists it among the shell's overlays and fills the fields that Show
 * relies on.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/award_box.h"
#include "screens/shell/screen_shell.h"

using namespace kit;

View AwardBox::MakeView(ScreenShell& shell) {
  const View box = Box(Label("获得奖励", theme::Title.OneLine()).Tagged("getaward_title"));
  const View dialog = Dialog(box).Named("AwardBox").Hidden().As(shell.awardBox).As(shell.overlays.emplace_back());
  shell.awardBox->shell_ = shell;
  // The box gets its contents only after this, because the button below is written into a field of
  // this component.
  MsgBoxUI& buttons = dialog.As(shell.awardBox->GetAwardTipUI).Component<MsgBoxUI>();
  box.Holding(Label("", theme::Body.Bold().Centered().Balanced()).Tagged("getaward_value"),
              TextButton("好的", buttons.YesButton, {.look = theme::RedButton}));
  return dialog.As(buttons.ShowAnim);
}
