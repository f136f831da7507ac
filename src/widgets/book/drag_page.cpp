#include "widgets/book/drag_page.h"

#include <cmath>
#include <utility>

#include "widgets/book/ui_book.h"

namespace Corvane::Book {

using namespace engine;

DragPageBase::DragPageBase(UIBook& uIBook, BookModels& bookModels, TheDraggingPage& frontPage,
                           TheDraggingPage& backPage, Vec3 startPos)
    : bookModels_(bookModels),
      uIBook_(uIBook),
      frontPage_(frontPage),
      backPage_(backPage),
      startPos_(startPos),
      clippingMask_(uIBook.GetClippingMask()) {}

void DragPageBase::BeginDragPage(Vec3 point) {
  clippingMask_->SetPivot(GetCilppingMaskPivot());
  bookModels_.ClickPoint = point;
  frontPage_->BeginDragPage(startPos_, GetFrontPagePivot());
  backPage_->BeginDragPage(startPos_, GetBackPagePivot());
}

void DragPageBase::UpdateDrag() {
  bookModels_.ClickPoint = uIBook_.GetClickPos();
  bookModels_.CurrentPageCorner = uIBook_.CulculateDraggingCorner(bookModels_.ClickPoint);

  // The front face steps out of the mask while that moves, so as to stay where it lies.
  backPage_->SetParent(*clippingMask_, true);
  frontPage_->SetParent(uIBook_.GetNode(), true);

  Vec3 crossPoint{};
  const float slope = uIBook_.CulculateFoldAngle(bookModels_.CurrentPageCorner, GetBookCorner(), crossPoint);
  clippingMask_->SetLocalRotation(FromEuler({0, 0, slope > 0 ? slope - 90 : slope + 90}));
  clippingMask_->SetLocalPosition(crossPoint);
  PlaceBackPage(crossPoint);

  frontPage_->SetParent(*clippingMask_, true);
  frontPage_->ResetShadowDate();
  frontPage_->GetNode().SetSiblingIndex(0);
  backPage_->SetShadowFollow(*clippingMask_);
}

void DragPageBase::EndDragPage(Complete complete) {
  const Vec3 target = bookModels_.CornerIsRightOfSpine() ? bookModels_.RightCorner : bookModels_.LeftCorner;
  uIBook_.FlipAni(target, target != GetBookCorner(), std::move(complete));
}

void DragPageBase::PlaceBackPage(Vec3 bottomCrossPoint) {
  Vec2 bottomEdge = bottomCrossPoint - bookModels_.CurrentPageCorner;
  // With nothing folded yet, the face lies out of sight beside the book.
  if (glm::length(bottomEdge) < BookModels::Tolerance) bottomEdge = GetBookCorner() - bookModels_.BottomCenter;
  Node& page = backPage_->GetNode();
  page.SetWorldPosition(uIBook_.Local2WorldPos(bookModels_.CurrentPageCorner));
  page.SetWorldRotation(GetValidAngle(glm::degrees(std::atan2(bottomEdge.y, bottomEdge.x))));
}

}  // namespace Corvane::Book
