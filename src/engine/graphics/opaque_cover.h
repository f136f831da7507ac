#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// What blocks of a few texels of a picture hold: whether they are wholly opaque, and whether they are of one colour.
// A renderer asks it whether a triangle that samples one part of the picture paints every pixel over whole, so that it
// may be drawn without blending, and whether it paints them all in one colour, so that it needs no texture at all:
// the same pixels for less work.
class TexelBlocks {
 public:
  static constexpr int Block = 8;  // Texels on a side; finer would cost memory for no large triangle.
  static constexpr int MostTexelsForColors = 1 << 18;  // Of a picture whose colours are looked at: one of 512 × 512.

  TexelBlocks() = default;  // Knows of no opaque texel.
  // Of the pixels as they were handed to the graphics card.
  explicit TexelBlocks(const Picture& pixels);

  // Whether every texel that linear filtering may read between these texture coordinates (0 to 1, v from the bottom)
  // is opaque, their neighbours at the edge of a block included.
  bool IsOpaque(Vec2 low, Vec2 high) const;
  // The one colour of all those texels, if they have one.
  std::optional<Color32> OneColor(Vec2 low, Vec2 high) const;
  // Whether the whole picture is opaque.
  bool Whole() const { return whole_; }

 private:
  // The blocks that linear filtering may read from, first and last, or none.
  std::optional<std::pair<glm::ivec2, glm::ivec2>> BlocksOf(Vec2 low, Vec2 high) const;
  // Of a table of sums, the count in the blocks from `from` to `to`, both included.
  int Count(const std::vector<int>& sums, glm::ivec2 from, glm::ivec2 to) const;

  glm::ivec2 size_{};    // In texels,
  glm::ivec2 blocks_{};  // and in blocks.
  bool whole_ = false;
  // For each corner of the blocks, how many of the blocks below and left of it: are not wholly opaque; hold more than
  // one colour; differ in colour from the block on their left; from the block below them.
  std::vector<int> seeThrough_, mixed_, changeAcross_, changeUp_;
  std::vector<Color32> colors_;  // Of each block, its first texel's.
};

// The parts of the screen that opaque triangles, drawn later in a frame, paint over whole: what lies beneath them there
// need not be drawn. The screen is cut into square cells; a cell counts once it lies inside one such triangle.
class CoveredCells {
 public:
  static constexpr int Cell = 32;  // Pixels on a side.

  void Reset(glm::ivec2 screen);
  // A triangle of three corners in pixels from the lower-left corner, which will be drawn opaque.
  void Cover(std::span<const DrawList::Corner, 3> triangle);
  // An upright rectangle in pixels, which will be drawn opaque: two triangles that tile it cover more together than
  // each alone, along their common side.
  void Cover(const Rect& rectangle);
  bool Any() const { return any_; }
  // The rest of the screen, as few upright rectangles of whole pixels, from the lower-left corner.
  std::vector<Rect> Uncovered() const;

 private:
  glm::ivec2 screen_{};
  glm::ivec2 cells_{};
  std::vector<bool> covered_;  // Row by row from the bottom.
  bool any_ = false;
};

}  // namespace engine
