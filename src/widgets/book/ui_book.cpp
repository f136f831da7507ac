#include "widgets/book/ui_book.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/defer/defer.h"

namespace Corvane::Book {
namespace {

using namespace engine;

constexpr float GlideSeconds = 0.5F;
constexpr int PagesPerLeaf = 2;
constexpr std::string_view GlideJob = "Glide";
constexpr std::string_view ScriptJob = "FlipByScript";

}  // namespace

void UIBook::Load() {
  AbandonTurn();
  CheckElement();
  WireHandle(*rightDragButton, Side::Right);
  WireHandle(*leftDragButton, Side::Left);
  const Ref<UIBook> book = this;
  for (Page* page : std::initializer_list<Page*>{&*leftPage, &*rightPage, &*leftSideOfPage, &*rightSideOfPage}) {
    page->Init([book](int index) { return book->GetSprite(index); },
               [book](int index) { return book->GetPageRect(index); });
  }
  InitSize();
}

void UIBook::LoadData(std::function<int()> MaxPageFunc, PageSpriteFunc GetPageSpriteFunc,
                      PageRectFunc GetPageRectFunc) {
  AbandonTurn();
  maxPageFunc_ = std::move(MaxPageFunc);
  getPageSpriteFunc_ = std::move(GetPageSpriteFunc);
  getPageRectFunc_ = std::move(GetPageRectFunc);
  currentLeftId_ = 0;
  UpdateID(false);
}

void UIBook::SimulationFlippingPage(bool leftOrRight, float flippingTime) {
  if (scriptedWorldPos_) EndDrag();
  StartJob(ScriptJob, FlipByScript(leftOrRight ? Side::Left : Side::Right, flippingTime));
}

void UIBook::SetCurrentLeftId(int id) { currentLeftId_ = std::clamp(id, -1, std::max(PageCount(), 0) - 1); }

SpritePtr UIBook::GetSprite(int index) const {
  return getPageSpriteFunc_ && HasPage(index) ? getPageSpriteFunc_(index) : nullptr;
}

Node* UIBook::GetPageRect(int index) const {
  return getPageRectFunc_ && HasPage(index) ? getPageRectFunc_(index) : nullptr;
}

Vec3 UIBook::GetClickPos() const {
  if (state_ != State::Dragging) return bookModels_.ClickPoint;
  return GetNode().ToLocal(scriptedWorldPos_.value_or(PointerWorldPos()));
}

void UIBook::FlipAni(Vec3 target, bool pageResult, IDragPage::Complete onComplete) {
  if (state_ == State::Idle) return;
  state_ = State::Releasing;
  heldHandle_.reset();
  StopJob(ScriptJob);
  StartJob(GlideJob, Glide(target, pageResult, std::move(onComplete)));
}

// Hiding the book stops its jobs, which would leave the leaf in the air for good.
void UIBook::OnEnable() {
  if (state_ == State::Idle) return;
  AbandonTurn();
  UpdateID(false);
}

void UIBook::WireHandle(DragButton& handle, Side side) {
  const Ref<UIBook> book = this;
  const auto begin = [book, side] {
    if (!book->CanTurn(side)) return;
    book->heldHandle_ = side;
    book->BeginDrag(side, book->PointerWorldPos());
    book->dragPage_->UpdateDrag();
  };
  const auto drag = [book, side] {
    if (book->heldHandle_ == side) book->dragPage_->UpdateDrag();
  };
  const auto end = [book, side] {
    if (book->heldHandle_ == side) book->EndDrag();
  };
  handle.Init(begin, drag, end);
}

void UIBook::InitSize() {
  if (InitBookSize == InitBookSizeType::ByInput) {
    GetNode().SetSizeDelta(SizeByInput);
  } else if (InitBookSize != InitBookSizeType::UISet) {
    throw std::invalid_argument("位置的书页大小初始化类型");
  }
  SetCurrentLeftId(-1);
  bookModels_ = BookModels(GetNode().LocalRect());
  clippingMask->SetSizeDelta(bookModels_.MaskSize());
  leftSideOfPage->InitShadow(Vec2(bookModels_.PageDiagonal));
  rightSideOfPage->InitShadow(Vec2(bookModels_.PageDiagonal));
}

Vec3 UIBook::PointerWorldPos() const {
  return ScreenToWorld(Canvas::CameraOf(GetNode()), Input::Instance().PointerPosition());
}

// Whichever way a leaf goes, it lies between the two fixed pages, so all four are numbered in a row.
void UIBook::UpdateID(bool dragging) {
  int id = currentLeftId_;
  leftPage->SetID(id);
  if (dragging) {
    leftSideOfPage->SetID(++id);
    rightSideOfPage->SetID(++id);
  }
  rightPage->SetID(++id);
}

bool UIBook::CanTurn(Side side) const {
  if (state_ != State::Idle) return false;
  return side == Side::Left ? CanLeft && currentLeftId_ > 0 : CanRight && currentLeftId_ + PagesPerLeaf < PageCount();
}

void UIBook::BeginDrag(Side side, Vec3 worldPos) {
  leftIdBeforeTurn_ = currentLeftId_;
  if (side == Side::Right) {
    dragPage_ = std::make_shared<DragRightPage>(*this, bookModels_, *leftSideOfPage, *rightSideOfPage,
                                                rightPage->GetNode().WorldPosition());
  } else {
    dragPage_ = std::make_shared<DragLeftPage>(*this, bookModels_, *rightSideOfPage, *leftSideOfPage,
                                               leftPage->GetNode().WorldPosition());
    SetCurrentLeftId(currentLeftId_ - PagesPerLeaf);
  }
  state_ = State::Dragging;
  dragPage_->BeginDragPage(GetNode().ToLocal(worldPos));
  UpdateID(true);
}

void UIBook::EndDrag() {
  if (state_ != State::Dragging) return;
  const bool landsLeft = !bookModels_.CornerIsRightOfSpine();
  dragPage_->EndDragPage([this, landsLeft](bool turned) {
    if (landsLeft) SetCurrentLeftId(currentLeftId_ + PagesPerLeaf);
    OnPageResult(turned);
  });
}

// As though the leaf had never been picked up; nothing is reported.
void UIBook::AbandonTurn() {
  if (state_ == State::Idle) return;
  StopAllJobs();
  currentLeftId_ = leftIdBeforeTurn_;
  state_ = State::Idle;
  heldHandle_.reset();
  PutLeafAway();
}

void UIBook::PutLeafAway() {
  dragPage_.reset();
  leftSideOfPage->SetActiveState(false);
  rightSideOfPage->SetActiveState(false);
}

Job UIBook::Glide(Vec3 target, bool pageResult, IDragPage::Complete onComplete) {
  const Vec3 start = bookModels_.ClickPoint;
  float elapsed = 0;
  do {
    co_await NextFrame();
    elapsed += Time::Delta();
    bookModels_.ClickPoint = Lerp(start, target, elapsed / GlideSeconds);
    dragPage_->UpdateDrag();
  } while (elapsed < GlideSeconds && start.x != target.x);

  state_ = State::Idle;
  if (onComplete) onComplete(pageResult);
  if (state_ != State::Idle) co_return;  // A listener has picked up the next leaf already.
  UpdateID(false);
  PutLeafAway();
}

Job UIBook::FlipByScript(Side side, float seconds) {
  if (!CanTurn(side)) co_return;
  const Defer::ActionDefer cleanUp({}, [this] { scriptedWorldPos_.reset(); });
  Vec3 start = rightDragButton->GetNode().WorldPosition();
  Vec3 stop = leftDragButton->GetNode().WorldPosition();
  if (side == Side::Left) std::swap(start, stop);

  BeginDrag(side, start);
  float elapsed = 0;
  do {
    elapsed += Time::Delta();
    scriptedWorldPos_ = elapsed < seconds ? Lerp(start, stop, elapsed / seconds) : stop;
    dragPage_->UpdateDrag();
    co_await NextFrame();
  } while (elapsed < seconds);
  EndDrag();
}

}  // namespace Corvane::Book
