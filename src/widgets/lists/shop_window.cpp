#include "widgets/lists/shop_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {

constexpr float RestingSpeed = 1;     // Units a second.
constexpr float GlideTolerance = 10;  // How near to its target a glide ends.
constexpr float ScrollBarLerpRate = 0.1F;

}  // namespace

KControl_ShopWindow::ShowState KControl_ShopWindow::GetCurrentShowState() const {
  return {.viewHeight = ViewPort->Size().y, .contentHeight = Content->Size().y, .posY = Offset()};
}

void KControl_ShopWindow::MoveContentTo(float height, float lerpRate, bool updateScroll) {
  StartJob("moveContentToTask", Glide(height, lerpRate, updateScroll));
}

// A button on an element takes Down and Up for itself, so the list goes by Grab and the end of the drag.
bool KControl_ShopWindow::Takes(const PointerEvent& event) const {
  using enum PointerEvent::Kind;
  return event.kind == Grab || event.kind == Drag || event.kind == EndDrag;
}

void KControl_ShopWindow::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Grab) Press();
  if (event.kind == PointerEvent::Kind::Drag) Drag(ContentMovement(event));
  if (event.kind == PointerEvent::Kind::EndDrag) Release();
}

// The pointer moves in screen pixels, and the content in the units of the rectangle that holds it, where its offset is
// measured: so it keeps under the finger on a window of any size.
Vec2 KControl_ShopWindow::ContentMovement(const PointerEvent& event) const {
  const Node& space = Content->Parent() ? *Content->Parent() : *Content;
  const Camera* camera = Canvas::CameraOf(space);
  return ScreenToLocal(space, camera, event.position) - ScreenToLocal(space, camera, event.position - event.delta);
}

void KControl_ShopWindow::OnCreate() {
  if (!ScrollBarRect) return;
  scrollBar_ = ScrollBarRect->GetOrAdd<KControl_ShopWindow_Scrollbar>();
  scrollBar_->ClickNavigationTime = ClickNavigationTime;
  scrollBar_->OnInnerUpdateScrollbar.Subscribe(*this, &KControl_ShopWindow::FollowScrollBar);
}

// The handle goes where it was asked to at once, and the content catches up.
void KControl_ShopWindow::FollowScrollBar(float rate) {
  MoveContentTo(OnDragScrollBarUpdate(rate).value_or(rate) * ScrollRange(), ScrollBarLerpRate, false);
  if (scrollBar_) scrollBar_->UpdateScrollBar(rate);
}

void KControl_ShopWindow::UpdateScrollBar() {
  if (!scrollBar_ || !scrollBar_->GetNode().IsActive()) return;
  const float range = Content->SizeDelta().y - ViewPort->Size().y;
  const float rate = range > 0 ? Offset() / range : 0;
  const float shown = OnNeedUpdateScrollBar(rate).value_or(rate);
  if (scrollBar_) scrollBar_->UpdateScrollBar(shown);
}

void KControl_ShopWindow::ResetContent() {
  Content->SetSizeDelta({});
  Content->SetAnchoredPosition({});
  UpdateScrollBar();
}

bool KControl_ShopWindow::MoveContent(float delta, bool updateScroll) {
  const float range = ScrollRange();
  if (range < 0) return false;

  const float wanted = Offset() + delta;
  Vec2 position = Content->AnchoredPosition();
  if (delta > 0) position.y = std::min(wanted, range);
  if (delta < 0) position.y = std::max(wanted, 0.0F);
  Content->SetAnchoredPosition(position);
  ContentMoved(updateScroll);
  return delta != 0 && position.y == wanted;
}

void KControl_ShopWindow::Press() {
  draging_ = false;
  lastDragTime_ = Time::Elapsed();
  dragSpeed_ = {};
}

void KControl_ShopWindow::Drag(Vec2 movement) {
  draging_ = true;
  const auto seconds = static_cast<float>(Time::Elapsed() - lastDragTime_);
  lastDragTime_ = Time::Elapsed();
  // A second movement within one frame says nothing about the speed.
  if (seconds > 0) dragSpeed_ = movement / seconds;
  MoveContent(movement.y, true);
}

void KControl_ShopWindow::Release() {
  if (std::exchange(draging_, false)) StartJob("dragEndMoveTask", Coast(dragSpeed_));
}

Job KControl_ShopWindow::Coast(Vec2 speed) {
  const float kept = 1 - Damping * Damping;
  while (glm::length(speed) > RestingSpeed && MoveContent(speed.y * Time::Delta(), true)) {
    speed *= kept;
    co_await NextFrame();
  }
}

Job KControl_ShopWindow::Glide(float target, float lerpRate, bool updateScroll) {
  if (target < 0 || ScrollRange() < 0) co_return;
  target = std::min(target, ScrollRange());
  // Not read again from the content, so a drag in the meantime adds to the glide.
  float tracked = Offset();
  while (std::abs(target - tracked) > GlideTolerance) {
    const float before = std::exchange(tracked, Lerp(tracked, target, lerpRate));
    MoveContent(tracked - before, updateScroll);
    co_await NextFrame();
  }
}
