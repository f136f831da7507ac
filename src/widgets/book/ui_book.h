#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "widgets/book/book_models.h"
#include "widgets/book/drag_button.h"
#include "widgets/book/drag_page.h"
#include "widgets/book/page.h"

namespace Corvane::Book {

enum class InitBookSizeType { UISet, ByInput };

// An open book that fills its upright node. A page is turned by dragging a bottom corner, or from code; once let go,
// it glides down on the nearer side. One leaf moves at a time. Call Load, then LoadData.
class UIBook : public engine::Component {
 public:
  InitBookSizeType InitBookSize = InitBookSizeType::UISet;
  engine::Vec2 SizeByInput{};
  bool CanLeft = true;  // Whether the left page may be picked up.
  bool CanRight = true;

  // A part that is left unset is found by its name, or made.
  engine::Ref<engine::Node> clippingMask;
  engine::Ref<TheDraggingPage> leftSideOfPage, rightSideOfPage;
  engine::Ref<Page> leftPage, rightPage;
  engine::Ref<DragButton> leftDragButton, rightDragButton;

  // A leaf has come down: true on the other side, false where it was.
  engine::Event<bool> OnPageResult;

  // Completes the parts, wires them and measures the book. Raises for an unknown InitBookSize.
  void Load();
  // Opens the book at pages 0 and 1. The two page providers are asked only for pages that exist, and may be empty.
  void LoadData(std::function<int()> MaxPageFunc, PageSpriteFunc GetPageSpriteFunc, PageRectFunc GetPageRectFunc);
  // Completes and places the parts.
  void CheckElement();

  // Drags from one handle to the other in `flippingTime` seconds: back for true, forward for false. A scripted flip
  // that is under way is let go where it stands.
  void SimulationFlippingPage(bool leftOrRight, float flippingTime);

  // The page on the left; -1 for none. A new value shows from the next turn on.
  int CurrentLeftId() const { return currentLeftId_; }
  void SetCurrentLeftId(int id);
  engine::SpritePtr GetSprite(int index) const;
  engine::Node* GetPageRect(int index) const;

  // For the drag strategies. Points are in the book's own coordinates.
  const BookModels& Models() const { return bookModels_; }
  engine::Vec3 GetClickPos() const;
  engine::Vec3 CulculateDraggingCorner(engine::Vec3 click) const { return bookModels_.LimitCorner(click); }
  float CulculateFoldAngle(engine::Vec3 corner, engine::Vec3 bookCorner, engine::Vec3& bottomCrossPoint) const {
    return bookModels_.FoldAngle(corner, bookCorner, bottomCrossPoint);
  }
  // Glides the leaf in hand to `target`, reports `pageResult` and lays the book flat.
  void FlipAni(engine::Vec3 target, bool pageResult, IDragPage::Complete onComplete);
  engine::Node& GetClippingMask() const { return *clippingMask; }
  engine::Vec3 Local2WorldPos(engine::Vec3 local) const { return GetNode().ToWorld(local); }

 private:
  enum class Side { Left, Right };
  enum class State { Idle, Dragging, Releasing };

  void OnEnable() override;
  void WireHandle(DragButton& handle, Side side);
  void InitSize();

  int PageCount() const { return maxPageFunc_ ? maxPageFunc_() : 0; }
  bool HasPage(int index) const { return index >= 0 && index < PageCount(); }
  engine::Vec3 PointerWorldPos() const;
  void UpdateID(bool dragging);

  bool CanTurn(Side side) const;
  void BeginDrag(Side side, engine::Vec3 worldPos);
  void EndDrag();
  void AbandonTurn();
  void PutLeafAway();
  engine::Job Glide(engine::Vec3 target, bool pageResult, IDragPage::Complete onComplete);
  engine::Job FlipByScript(Side side, float seconds);

  BookModels bookModels_;
  std::function<int()> maxPageFunc_;
  PageSpriteFunc getPageSpriteFunc_;
  PageRectFunc getPageRectFunc_;
  int currentLeftId_ = 0;

  State state_ = State::Idle;
  std::shared_ptr<DragPageBase> dragPage_;  // Null when idle.
  int leftIdBeforeTurn_ = 0;
  std::optional<Side> heldHandle_;                // While the player drags.
  std::optional<engine::Vec3> scriptedWorldPos_;  // While a script does.
};

}  // namespace Corvane::Book
