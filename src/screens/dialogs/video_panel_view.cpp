#include "engine/ui/canvas.h"
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/dialogs/video_panel.h"

using namespace kit;

View VideoPanel::MakeView() {
  constexpr float IconSize = 120;
  const View box = Box("模拟广告");
  const View dialog = Dialog(box).Named("VideoPanel").Filled(theme::Ink).Hidden();
  // Like a real video it lies over the whole game, the wait mask included.
  dialog.Component<engine::Canvas>().SetSortOrder(1);
  VideoPanel& panel = dialog.Component<VideoPanel>();
  // Both buttons are built visible and both texts empty. SetSecondsLeft picks the button and fills
  // the texts, so it belongs with each Show.
  box.Holding(Icon("ad", theme::Tea, IconSize), Label("", theme::Display).As(panel.CountdownText),
              Label("", theme::Body.Centered()).As(panel.NoteText), TextButton("跳过（没有奖励）", panel.SkipButton),
              TextButton("关闭并领奖", panel.CloseButton, {.look = theme::RedButton}));
  return dialog;
}
