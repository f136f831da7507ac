#pragma once

#include <functional>

#include "widgets/book/book_models.h"
#include "widgets/book/page.h"

namespace Corvane::Book {

class UIBook;

// One turn of one leaf, from picking it up to letting it go.
class IDragPage {
 public:
  // Told true when the leaf came down on the other side.
  using Complete = std::function<void(bool turned)>;

  virtual ~IDragPage() = default;
  virtual void BeginDragPage(engine::Vec3 point) = 0;
  virtual void UpdateDrag() = 0;
  virtual void EndDragPage(Complete complete) = 0;
};

// Draws the fold. The front face stays where the page lay, the back face hangs from the dragged corner, and a mask
// with one edge on the crease cuts both. The book owns it for the length of a turn.
class DragPageBase : public IDragPage {
 public:
  // `startPos` is the world position of the page that is lifted.
  DragPageBase(UIBook& uIBook, BookModels& bookModels, TheDraggingPage& frontPage, TheDraggingPage& backPage,
               engine::Vec3 startPos);

  void BeginDragPage(engine::Vec3 point) override;
  void UpdateDrag() override;
  // Glides to the book's corner on the side where the dragged one is.
  void EndDragPage(Complete complete) override;

 protected:
  virtual engine::Vec2 GetCilppingMaskPivot() const = 0;
  virtual engine::Vec2 GetFrontPagePivot() const { return {0, 0}; }
  virtual engine::Vec2 GetBackPagePivot() const = 0;
  virtual engine::Vec3 GetBookCorner() const = 0;  // Where the dragged corner came from.
  // The back face's rotation when its bottom edge runs from the corner at that angle.
  virtual engine::Quat GetValidAngle(float degrees) const = 0;

  BookModels& bookModels_;

 private:
  void PlaceBackPage(engine::Vec3 bottomCrossPoint);

  UIBook& uIBook_;
  engine::Ref<TheDraggingPage> frontPage_, backPage_;
  engine::Vec3 startPos_;
  engine::Ref<engine::Node> clippingMask_;
};

// Turns forward.
class DragRightPage : public DragPageBase {
 public:
  using DragPageBase::DragPageBase;

 private:
  engine::Vec2 GetCilppingMaskPivot() const override { return {1, bookModels_.ClippingPivotY}; }
  engine::Vec2 GetBackPagePivot() const override { return {0, 0}; }
  engine::Vec3 GetBookCorner() const override { return bookModels_.RightCorner; }
  engine::Quat GetValidAngle(float degrees) const override { return engine::FromEuler({0, 0, degrees}); }
};

// Turns back.
class DragLeftPage : public DragPageBase {
 public:
  using DragPageBase::DragPageBase;

 private:
  engine::Vec2 GetCilppingMaskPivot() const override { return {0, bookModels_.ClippingPivotY}; }
  engine::Vec2 GetBackPagePivot() const override { return {1, 0}; }
  engine::Vec3 GetBookCorner() const override { return bookModels_.LeftCorner; }
  engine::Quat GetValidAngle(float degrees) const override { return engine::FromEuler({0, 0, degrees + 180}); }
};

}  // namespace Corvane::Book
