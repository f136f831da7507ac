/*
 * Builds the tray with its empty button column, plus a hidden template button and a hidden finger.
 * The finger's node has no size and marks the touched point, so ChoicePanel can place it without
 * knowing the picture.
 */
#include "engine/animation/clip_player.h"
#include "screens/life/chat/choice_panel.h"

using namespace engine;
using namespace kit;

namespace {

// A point, touched again and again by the tip of a hand that reaches up to it from below and to the right.
View Finger() {
  // Touching is (-28, 3), which brings the fingertip onto the point. Lifted is (-22, -11), to the
  // right and below.
  constexpr Vec2 Touching{-ChoicePanel::FingerTip.x, ChoicePanel::FingerTip.y}, Lifted = Touching + Vec2(6, -14);
  // Starts and ends lifted, so the loop has no jump.
  const ClipPtr tapping =
      AnimationClip("Tap")
          .Position("Hand", {{0, Lifted}, {0.4F, Touching, Easing::Smooth}, {0.8F, Lifted, Easing::Smooth}})
          .Loop()
          .Share();
  const View finger = Layers(Art("finger").Size(ChoicePanel::FingerSize).Named("Hand").Pin(Align::TopLeft, Lifted))
                          .Size(Vec2(0))
                          .Floating();
  finger.Component<ClipPlayer>().SetDefaultClip(tapping);
  return finger;
}

}  // namespace

View ChoicePanel::MakeView() {
  const View tray = Column({.padding = {theme::Margin, theme::Gap, theme::Margin, theme::Gap}}).Named("ChoicePanel");
  ChoicePanel& panel = tray.Component<ChoicePanel>();
  // The template and the finger stay outside the button column, which is cleared on every turn.
  return tray.Filled(theme::Tan)
      .FitHeight()
      .Holding(Column({.spacing = theme::SmallGap}).As(panel.GamePanel_AskPanel_Rect).As(panel.ButtonsGroup),
               AskItemUI::MakeView().As(panel.GamePanel_AskItemTemplate).Hidden(),
               Finger().As(panel.GamePanel_AskFingerTipCG).Hidden());
}
