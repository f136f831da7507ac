#include "engine/animation/clip_player.h"
#include "screens/life/chat/choice_panel.h"

using namespace engine;
using namespace kit;

namespace {

// A point, with a hand that keeps tapping just to the right of it, clear of the caption.
View Finger() {
  constexpr Vec2 Size{72, 84}, Touching{40, 30}, Lifted{50, 14};
  const ClipPtr tapping =
      AnimationClip("Tap")
          .Position("Hand", {{0, Lifted}, {0.4F, Touching, Easing::Smooth}, {0.8F, Lifted, Easing::Smooth}})
          .Loop()
          .Share();
  const View finger = Layers(Art("finger").Size(Size).Named("Hand").Pin(Align::TopLeft, Lifted)).Floating();
  finger.Component<ClipPlayer>().SetDefaultClip(tapping);
  return finger;
}

}  // namespace

View ChoicePanel::MakeView() {
  const View tray = Column({.padding = {theme::Margin, theme::Gap, theme::Margin, theme::Gap}}).Named("ChoicePanel");
  ChoicePanel& panel = tray.Component<ChoicePanel>();
  return tray.Filled(theme::Tan)
      .FitHeight()
      .Holding(Column({.spacing = theme::SmallGap}).As(panel.GamePanel_AskPanel_Rect).As(panel.ButtonsGroup),
               AskItemUI::MakeView().As(panel.GamePanel_AskItemTemplate).Hidden(),
               Finger().As(panel.GamePanel_AskFingerTipCG).Hidden());
}
