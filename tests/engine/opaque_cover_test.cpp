#include "engine/graphics/opaque_cover.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace engine;

// A panel's picture: opaque but for a corner of rounding, 8 × 8 texels, at the lower left.
Picture RoundedPanel() {
  Picture picture(64, 64, {240, 230, 200, 255});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) picture.At(x, y) = {0, 0, 0, 0};
  }
  return picture;
}

// Which parts of a picture a triangle may sample and still be drawn without blending: the rounded corner, and what
// linear filtering reads beside it, are not.
TEST(TexelBlocksTest, TellsTheOpaquePartsOfAPictureFromWhatFilteringReadsNearTheRest) {
  const TexelBlocks panel(RoundedPanel());
  const struct {
    Vec2 low, high;
    bool covers;
  } cases[] = {
      {{0.5F, 0.5F}, {1, 1}, true},             // The middle to the far edge, which filtering clamps to.
      {{0, 0.5F}, {1, 1}, true},                // The left edge above the rounding.
      {{12.0F / 64, 0}, {1, 1}, true},          // Right of the rounding, on the lower edge.
      {{0, 0}, {1, 1}, false},                  // The whole picture.
      {{8.0F / 64, 8.0F / 64}, {1, 1}, false},  // Starts right at the rounding, whose texels filtering reads.
      {{7.0F / 64, 30.0F / 64}, {0.5F, 0.6F}, true},
      {{0.6F, 0.6F}, {0.5F, 0.5F}, false},  // Nothing.
  };
  for (const auto& [low, high, covers] : cases)
    EXPECT_EQ(panel.IsOpaque(low, high), covers) << low.x << " " << low.y << " to " << high.x << " " << high.y;
  EXPECT_FALSE(panel.Whole());

  const TexelBlocks solid(Picture(5, 3, {1, 2, 3, 255}));
  EXPECT_TRUE(solid.Whole());
  EXPECT_TRUE(solid.IsOpaque({0, 0}, {1, 1}));
  Picture nearly(5, 3, {1, 2, 3, 255});
  nearly.At(4, 2).a = 254;  // A picture of a size that is not a whole number of blocks still counts its last texel.
  EXPECT_FALSE(TexelBlocks(nearly).IsOpaque({0.9F, 0.9F}, {1, 1}));
  EXPECT_FALSE(TexelBlocks().IsOpaque({0.4F, 0.4F}, {0.6F, 0.6F}));
  EXPECT_FALSE(TexelBlocks(Picture()).Whole());
}

// A part of a picture that is all of one colour, the texels that filtering reads beside it included, is told with its
// colour, so that it can be painted without the picture; one a texel of which differs, or that reaches over the edge
// of a block into another colour, is not.
TEST(TexelBlocksTest, TellsTheColourOfAPartThatHasOnlyOne) {
  Picture picture = RoundedPanel();
  picture.At(40, 40) = {240, 230, 201, 255};  // One texel a shade off.
  const TexelBlocks panel(picture);
  const struct {
    Vec2 low, high;
    bool oneColor;
  } cases[] = {
      {{0.5F, 0.1F}, {0.6F, 0.55F}, true},        // Below the odd texel, right of the rounding.
      {{0.3F, 0.3F}, {1, 0.58F}, true},           // Up to the block below the odd texel's, and to the right edge.
      {{0.3F, 0.3F}, {1, 0.63F}, false},          // Its block, which filtering reads beside the last row.
      {{0.8F, 0.6F}, {1, 1}, true},               // Right of it and above, to the far corner.
      {{0.1F, 0.1F}, {0.5F, 0.5F}, false},        // Reaching into the rounded corner, another colour.
      {{13.0F / 64, 0.5F}, {0.3F, 0.55F}, true},  // Above the rounding, from just right of its edge.
      {{0.6F, 0.6F}, {0.5F, 0.5F}, false},        // Nothing.
  };
  for (const auto& [low, high, oneColor] : cases) {
    const std::optional<Color32> color = panel.OneColor(low, high);
    EXPECT_EQ(color.has_value(), oneColor) << low.x << " " << low.y << " to " << high.x << " " << high.y;
    if (color) {
      EXPECT_EQ(*color, (Color32{240, 230, 200, 255}));
    }
  }
  // A picture too large to have its colours looked at still tells where it is opaque.
  const TexelBlocks large(Picture(1024, 512, {9, 9, 9, 255}));
  EXPECT_TRUE(large.IsOpaque({0.2F, 0.2F}, {0.3F, 0.3F}));
  EXPECT_FALSE(large.OneColor({0.2F, 0.2F}, {0.3F, 0.3F}));
}

std::array<DrawList::Corner, 3> Triangle(Vec2 a, Vec2 b, Vec2 c) { return {{{a}, {b}, {c}}}; }

double AreaOf(const std::vector<Rect>& rects) {
  double area = 0;
  for (const Rect& rect : rects) area += static_cast<double>(rect.width) * rect.height;
  return area;
}

// The cells that opaque triangles paint over whole are left out of what lies beneath; what is left is the rest of the
// screen, in few rectangles that do not overlap and that leave no pixel of the triangles' edges out.
TEST(CoveredCellsTest, LeavesOutWhatOpaqueTrianglesPaintOverWholeAndKeepsTheirEdges) {
  constexpr glm::ivec2 Screen{300, 200};  // Not a whole number of cells across.
  CoveredCells cells;
  cells.Reset(Screen);
  EXPECT_FALSE(cells.Any());
  EXPECT_THAT(cells.Uncovered(), testing::ElementsAre(Rect{0, 0, 300, 200}));

  // An upright rectangle from 40.5 to 250 across and 10 to 170 up, as two triangles, either way round.
  const Vec2 low{40.5F, 10}, high{250, 170};
  cells.Cover(Triangle(low, {high.x, low.y}, high));
  cells.Cover(Triangle(low, {low.x, high.y}, high));
  ASSERT_TRUE(cells.Any());
  const std::vector<Rect> rest = cells.Uncovered();
  // Whole cells of 32 pixels from 64 to 224 across and 32 to 160 up are covered but for those along the diagonal.
  const double covered = static_cast<double>(Screen.x) * Screen.y - AreaOf(rest);
  EXPECT_GT(covered, 0.5 * 160 * 128);
  EXPECT_LE(covered, 160.0 * 128);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    for (std::size_t j = i + 1; j < rest.size(); ++j)
      EXPECT_TRUE(rest[i].Intersection(rest[j]).IsEmpty()) << i << " " << j;
  }
  EXPECT_LT(rest.size(), 20U);
  // Every pixel that is left out lies wholly inside the rectangle.
  const auto leftOut = [&cells](const std::function<bool(Vec2)>& inside) {
    const std::vector<Rect> kept = cells.Uncovered();
    int count = 0;
    for (int y = 0; y < Screen.y; ++y) {
      for (int x = 0; x < Screen.x; ++x) {
        const Vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
        if (std::ranges::any_of(kept, [&](const Rect& rect) { return rect.Contains(centre); })) continue;
        ++count;
        if (!inside(centre)) {
          ADD_FAILURE() << "left out at " << x << " " << y;
          return count;
        }
      }
    }
    return count;
  };
  EXPECT_GT(leftOut([&](Vec2 centre) { return Rect::FromCorners(low + 1.0F, high - 1.0F).Contains(centre); }), 0);
  // Told as the rectangle that they fill, they cover its diagonal too; one that reaches the screen's edge covers the
  // cells that end there.
  cells.Reset(Screen);
  cells.Cover(Rect::FromCorners(low, high));
  EXPECT_EQ(static_cast<double>(Screen.x) * Screen.y - AreaOf(cells.Uncovered()), 160.0 * 128);
  EXPECT_GT(leftOut([&](Vec2 centre) { return Rect::FromCorners(low + 1.0F, high - 1.0F).Contains(centre); }), 0);
  cells.Reset(Screen);
  cells.Cover(Rect{260, -5, 60, 300});
  EXPECT_THAT(cells.Uncovered(), testing::ElementsAre(Rect{0, 0, 288, 200}));

  // So does every pixel that a lone triangle leaves out, along its slope too.
  cells.Reset(Screen);
  cells.Cover(Triangle({0, 0}, {300, 0}, {0, 200}));
  EXPECT_GT(leftOut([](Vec2 centre) { return centre.x / 300 + centre.y / 200 < 1 - 1.0F / 200; }), 100 * 64);

  // A thin or flat triangle covers no cell; nor does one off the screen.
  cells.Reset(Screen);
  cells.Cover(Triangle({0, 0}, {300, 1}, {0, 20}));
  cells.Cover(Triangle({0, 0}, {100, 100}, {200, 200}));
  cells.Cover(Triangle({-500, -500}, {-100, -500}, {-100, -100}));
  EXPECT_FALSE(cells.Any());
}

}  // namespace
