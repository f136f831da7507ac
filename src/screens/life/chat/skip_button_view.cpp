/*
 * Builds the fast-forward button, a row of caption and arrows over a gold backing that starts
 * hidden, and wires its parts into the SkipButtonUI on the same node.
 */
#include <fmt/format.h>

#include "kit/controls/buttons.h"
#include "screens/life/chat/skip_button.h"

using namespace engine;
using namespace kit;

View SkipButtonUI::MakeView() {
  constexpr int Pictures = 4;
  constexpr Vec2 Size{160, theme::TouchSize}, ArrowsSize{48, 36};
  const View face = Row({.padding = {0, 0, 0, 6}, .spacing = theme::SmallGap, .align = Align::Center}).Named("Skip");
  SkipButtonUI& skip = face.Component<SkipButtonUI>();
  // fast_forward_0 to fast_forward_3, in playing order; the first is also the picture shown below.
  for (int i = 0; i < Pictures; ++i) skip.SkipSprites.push_back(ThemeSprite(fmt::format("fast_forward_{}", i)));

  face.Backed(theme::PlainButton.sprite)
      .Size(Size)
      .As(skip.SkipGroup)
      .Holding(View().Backed(theme::GoldButton.sprite).Stretch().As(skip.OnMark).Hidden(),
               Label("快进", theme::Caption), Art("fast_forward_0", theme::Ink).Size(ArrowsSize).As(skip.SkipImage));
  return Pressable(face, skip.SkipButton);
}
