#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

// A control that is clicked. It needs a graphic on or below its node to catch the pointer.
class Button : public Control {
 public:
  Event<> OnClick;

  // A click made in code. Like the player's, it does nothing to a button that is hidden or cannot be used.
  void Press() {
    if (IsRunning() && IsInteractable()) OnClick();
  }

 protected:
  void Operate(const PointerEvent& event) override {
    if (event.kind == PointerEvent::Kind::Click) Press();
  }
};

}  // namespace engine
