#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// Where a picture is wholly opaque, in blocks of a few texels. A renderer asks it whether a triangle that samples one
// part of the picture paints every pixel over whole, so that it may be drawn without blending: the same pixels for
// less work, and the graphics driver may then forget what lay beneath.
class OpaqueTexels {
 public:
  static constexpr int Block = 4;  // Texels on a side; a finer map would cost memory for no large triangle more.

  OpaqueTexels() = default;  // Knows of no opaque texel.
  // Of the pixels as they were handed to the graphics card.
  explicit OpaqueTexels(const Picture& pixels);

  // Whether every texel that linear filtering may read between these texture coordinates (0 to 1, v from the bottom)
  // is opaque, their neighbours at the edge of a block included.
  bool Covers(Vec2 low, Vec2 high) const;
  // Whether the whole picture is.
  bool Whole() const { return whole_; }

 private:
  int Count(glm::ivec2 from, glm::ivec2 to) const;  // Blocks not wholly opaque, both corners included.

  glm::ivec2 size_{};    // In texels,
  glm::ivec2 blocks_{};  // and in blocks.
  bool whole_ = false;
  std::vector<int> seeThrough_;  // Of the blocks below and left of each corner, those not wholly opaque.
};

// The parts of the screen that opaque triangles, drawn later in a frame, paint over whole: what lies beneath them there
// need not be drawn. The screen is cut into square cells; a cell counts once it lies inside one such triangle.
class CoveredCells {
 public:
  static constexpr int Cell = 32;  // Pixels on a side.

  void Reset(glm::ivec2 screen);
  // A triangle of three corners in pixels from the lower-left corner, which will be drawn opaque.
  void Cover(std::span<const DrawList::Corner, 3> triangle);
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
