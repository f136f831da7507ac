#pragma once

#include "engine/core/math.h"

namespace Corvane::Book {

// The geometry of one book, in the book's own coordinates.
struct BookModels {
  BookModels() = default;
  explicit BookModels(const engine::Rect& book);

  // The nearest that a page's corner comes to `click` without tearing the page off either end of the spine.
  engine::Vec3 LimitCorner(engine::Vec3 click) const;
  // The crease that brings `bookCorner` onto `corner`: where it meets the bottom edge, and its slope in degrees.
  float FoldAngle(engine::Vec3 corner, engine::Vec3 bookCorner, engine::Vec3& bottomCrossPoint) const;

  bool CornerIsRightOfSpine() const { return CurrentPageCorner.x > BottomCenter.x; }
  // Large enough to hold the page at any slope of the crease.
  engine::Vec2 MaskSize() const { return {PageDiagonal, PageDiagonal + PageWidth}; }

  // Points closer together than this have no direction between them that could be trusted.
  static constexpr float Tolerance = 0.001F;

  float PageWidth = 0;
  float PageDiagonal = 0;
  engine::Vec3 BottomCenter{}, TopCenter{};  // The ends of the spine.
  engine::Vec3 CurrentPageCorner{};          // ClickPoint after its limits.
  engine::Vec3 RightCorner{}, LeftCorner{};  // The bottom ones.
  engine::Vec3 ClickPoint{};                 // Where the pointer, a script or the release pulls the corner.
  float ClippingPivotY = 0;
};

}  // namespace Corvane::Book
