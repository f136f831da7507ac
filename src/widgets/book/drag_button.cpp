#include "widgets/book/drag_button.h"

#include <utility>

namespace Corvane::Book {

using namespace engine;

void DragButton::Init(Action onBeginDrag, Action onDrag, Action onEndDrag) {
  onBeginDrag_ = std::move(onBeginDrag);
  onDrag_ = std::move(onDrag);
  onEndDrag_ = std::move(onEndDrag);
}

void DragButton::OnPointer(const PointerEvent& event) {
  if (const Action action = ActionFor(event)) action();
}

DragButton::Action DragButton::ActionFor(const PointerEvent& event) const {
  if (event.kind == PointerEvent::Kind::BeginDrag) return onBeginDrag_;
  if (event.kind == PointerEvent::Kind::Drag) return onDrag_;
  if (event.kind == PointerEvent::Kind::EndDrag) return onEndDrag_;
  return {};
}

}  // namespace Corvane::Book
