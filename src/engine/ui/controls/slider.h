#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Picks a value from 0, at the left or the bottom, to 1. The handle travels the length of its parent, and the fill
// stretches from the start of its own parent; either may be left out.
class Slider : public Control {
 public:
  float Value() const { return value_; }
  void SetValue(float value);  // Clamped.
  void SetValueWithoutNotice(float value);
  Event<float> OnValueChanged;

  void SetAxis(Axis axis) { axis_ = axis; }  // Before the parts are set.
  void SetHandle(Node& handle);
  void SetFill(Node& fill);

 protected:
  bool AlsoTakes(const PointerEvent& event) const override;
  void Operate(const PointerEvent& event) override;
  void ShowValue() const;

  // The part of the track that the handle spans, on top of its size delta.
  float handleShare_ = 0;

 private:
  float ValueAt(const PointerEvent& event) const;

  Ref<Node> handle_, fill_;
  Axis axis_ = Axis::Horizontal;
  float value_ = 0;
  float grip_ = 0;  // From the pointer to the value, so that a handle taken by its edge does not jump.
};

}  // namespace engine
