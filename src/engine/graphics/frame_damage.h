#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// What changed on the screen from one frame to the next, as a few upright rectangles of whole pixels. A display that
// keeps its last picture draws the new frame inside them only, and shows only them: a star that twinkles on the title
// costs the star, not the screen.
//
// Triangles that the two frames have alike at their start and at their end are taken to be the same. Of those in
// between, a triangle that kept its place but changed counts with its old and its new bounds; when the count changed,
// all of them count. A texture whose pixels were edited since it was last drawn damages every triangle that samples it.
class FrameDamage {
 public:
  static constexpr int MostAreas = 8;  // More would cost more in drawing calls than they save in pixels.

  // The whole screen, for a display that does not know what it shows.
  static std::vector<Rect> Whole(Vec2 screen);
  // Empty when the two frames draw the same picture.
  static std::vector<Rect> Between(const DrawList& shown, const DrawList& next, Vec2 screen);

 private:
  explicit FrameDamage(Vec2 screen) : screen_(screen) {}
  void Add(Rect bounds);
  void MergeDownTo(int count);
  std::vector<Rect> Finish();

  Vec2 screen_;
  std::vector<Rect> areas_;
};

// How many batches at the start of the two frames draw the same: whole batches of triangles alike, as `FrameDamage`
// takes them, whose pictures were not edited since they were last drawn.
int LeadingBatchesAlike(const DrawList& shown, const DrawList& next);

// The upright rectangle around a triangle of the list, whose first corner is `first`.
Rect TriangleBounds(const DrawList::Corner* first);

}  // namespace engine
