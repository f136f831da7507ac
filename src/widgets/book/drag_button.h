#pragma once

#include <functional>

#include "engine/ui/pointer/pointer_event.h"

namespace Corvane::Book {

// The corner by which a page is picked up. It hands the three stages of a drag to the book.
class DragButton : public engine::Component, public engine::PointerHandler {
 public:
  using Action = std::function<void()>;

  void Init(Action onBeginDrag, Action onDrag, Action onEndDrag);

  bool Takes(const engine::PointerEvent& event) const override { return ActionFor(event) != nullptr; }
  void OnPointer(const engine::PointerEvent& event) override;

 private:
  Action ActionFor(const engine::PointerEvent& event) const;

  Action onBeginDrag_, onDrag_, onEndDrag_;
};

}  // namespace Corvane::Book
