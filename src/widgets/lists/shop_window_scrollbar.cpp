#include "widgets/lists/shop_window_scrollbar.h"

#include <algorithm>
#include <string_view>

using namespace engine;

namespace {

constexpr std::string_view WaitNavigationTask = "waitNavigationTask";

}  // namespace

void KControl_ShopWindow_Scrollbar::UpdateScrollBar(float rate) {
  if (!handleRect_) return;
  const float clamped = rate > 0 ? std::min(rate, 1.0F) : 0;
  handleRect_->SetAnchoredPosition({0, -clamped * GetNode().Size().y});
}

bool KControl_ShopWindow_Scrollbar::Takes(const PointerEvent& event) const {
  using enum PointerEvent::Kind;
  return event.kind == Down || event.kind == Drag || event.kind == Up || event.kind == Click;
}

void KControl_ShopWindow_Scrollbar::OnPointer(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: Press(event); break;
    case PointerEvent::Kind::Drag:
      if (!mouseDown_) break;
      drag_ = true;
      Navigate(event);
      break;
    case PointerEvent::Kind::Up:
      mouseDown_ = false;
      StopJob(WaitNavigationTask);
      break;
    case PointerEvent::Kind::Click:
      if (canClick_ && !drag_) Navigate(event);
      break;
    default: break;
  }
}

void KControl_ShopWindow_Scrollbar::OnCreate() {
  handleRect_ = GetNode().FindChild("Handle");
  if (handleRect_) handleRect_->SetAnchors({handleRect_->AnchorMin().x, 1}, {handleRect_->AnchorMax().x, 1});
}

void KControl_ShopWindow_Scrollbar::OnStart() { canvas_ = GetNode().GetInParents<Canvas>(); }

void KControl_ShopWindow_Scrollbar::Press(const PointerEvent& event) {
  drag_ = false;
  mouseDown_ = true;
  canClick_ = ClickNavigationTime <= 0;
  if (!canClick_) StartJob(WaitNavigationTask, NavigateWhenHeld(event));
}

Job KControl_ShopWindow_Scrollbar::NavigateWhenHeld(PointerEvent press) {
  co_await Seconds(ClickNavigationTime);
  if (!drag_) Navigate(press);
}

void KControl_ShopWindow_Scrollbar::Navigate(const PointerEvent& event) {
  const Rect track = GetNode().LocalRect();
  if (!canvas_ || track.height <= 0) return;
  const float fromBottom = (event.LocalTo(GetNode()).y - track.y) / track.height;
  OnInnerUpdateScrollbar(1 - std::clamp(fromBottom, 0.0F, 1.0F));
}
