/*
 * Lays out the flower button: picture and label on a plain face, with a count badge and an ad
 * badge hung over its top corners. MakeView creates the component on the face first, so that the
 * builders after it have fields to bind, and makes the finished face pressable last.
 */
#include "kit/controls/buttons.h"
#include "screens/life/stage/red_flower.h"

using namespace engine;
using namespace kit;

namespace {

constexpr float BadgeHeight = 36;

View CountBadge(Ref<Text>& count) {
  return Row({.padding = {10, 0}, .align = Align::Center}, Label("", theme::Mark).As(count))
      .Backed("pill", theme::Red)
      .Height(BadgeHeight)
      .FitSize();
}

View AdBadge() {
  constexpr float IconSize = 28;
  // This comes to 36 + 8 = 44 units, so the round badge stands a little taller than the count
  // pill.
  return Layers(Icon("ad", theme::Ink, IconSize).Pin(Align::Center))
      .Backed("circle", theme::Gold)
      .Size(Vec2(BadgeHeight + 8));
}

}  // namespace

View RedFlowerUI::MakeView(ScreenShell& shell) {
  constexpr Vec2 Size{132, 144};
  constexpr float FlowerSize = 80;
  const View face = Column({.padding = {theme::SmallGap, 10, theme::SmallGap, 14}, .spacing = 0}).Named("RedFlower");
  RedFlowerUI& flower = face.Component<RedFlowerUI>();
  flower.shell_ = shell;
  face.Backed(theme::PlainButton.sprite)
      .Size(Size)
      .As(flower.Group)
      .Holding(Art("red_flower").Size(Vec2(FlowerSize)).As(flower.RedFlowerIconImage),
               Label("", theme::Note.Colored(theme::Ink).Bold().Centered().OneLine()).As(flower.RedFlowerTipText),
               CountBadge(flower.RedFlowerCountText).Pin(Align::TopRight, {14, 12}),
               AdBadge().As(flower.RedFlowerAdTipObj).Pin(Align::TopLeft, {-14, 14}));
  return Pressable(face, flower.RedFlowerButton);
}
