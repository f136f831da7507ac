#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/award_box.h"
#include "screens/main/simulator_ui.h"

using namespace kit;

View AwardBox::MakeView(SimulatorUI& ui) {
  const View box = Box(Label("获得奖励", theme::Title.OneLine()).Tagged("getaward_title"));
  const View dialog = Dialog(box).Named("AwardBox").Hidden().As(ui.awardBox).As(ui.overlays.emplace_back());
  MsgBoxUI& buttons = dialog.As(ui.awardBox->GetAwardTipUI).Component<MsgBoxUI>();
  box.Holding(Label("", theme::Body.Bold().Centered().Balanced()).Tagged("getaward_value"),
              TextButton("好的", buttons.YesButton, {.look = theme::RedButton}));
  return dialog.As(buttons.ShowAnim);
}
