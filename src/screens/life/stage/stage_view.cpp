#include "engine/ui/mask.h"
#include "screens/life/stage/red_flower.h"
#include "screens/life/stage/stage.h"

using namespace engine;
using namespace kit;

namespace {

// The relatives are drawn larger than a screen with four choices has room for. This shrinks them, and lets the table
// hide their lower edge.
View PortraitPlace() {
  constexpr float Scale = 0.84F, PortraitHeight = 380, AboveFloor = 48;
  const View seat = View().Size({theme::CanvasSize.x / Scale, PortraitHeight}).Pin(Align::Bottom, {0, AboveFloor});
  seat.GetNode().SetLocalScale(Vec3(Scale));
  return seat;
}

}  // namespace

View Stage::MakeView(ScreenShell& shell) {
  constexpr Vec2 FlowerPlace{-40, -96};
  const View view = View().Named("Stage").Height(Height).With<Mask>();
  Stage& stage = view.Component<Stage>();
  stage.shell = shell;
  return view.Holding(Art("stage").Pin(Align::Top), PortraitPlace().As(stage.EnemyTemplateParent),
                      Art("table").Pin(Align::Bottom),
                      RedFlowerUI::MakeView(shell).As(stage.redFlower).Pin(Align::TopRight, FlowerPlace).Hidden());
}
