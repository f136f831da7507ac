/*
 * Keeps a value between 0 and 1 and shows it through the anchors of a handle and a fill. Pointer
 * events enter at Operate, ValueAt turns their position into a value, and SetValueWithoutNotice
 * clamps and stores it and then moves the parts.
 */
#include "engine/ui/controls/slider.h"

namespace engine {
namespace {

void Span(Node& node, Axis axis, float from, float to) {
  Vec2 min = node.AnchorMin(), max = node.AnchorMax();
  Along(min, axis) = from;
  Along(max, axis) = to;
  node.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotice(value);
  // Compares after clamping, so dragging on past an end reports nothing more.
  if (value_ != before) OnValueChanged(value_);
}

void Slider::SetValueWithoutNotice(float value) {
  value_ = value > 0 ? std::min(value, 1.0F) : 0;
  ShowValue();
}

void Slider::SetHandle(Node& handle) {
  handle_ = handle;
  ShowValue();
}

void Slider::SetFill(Node& fill) {
  fill_ = fill;
  ShowValue();
}

bool Slider::AlsoTakes(const PointerEvent& event) const {
  return event.kind == PointerEvent::Kind::Drag && IsInteractable();
}

void Slider::Operate(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Down) {
    const bool onHandle = handle_ && handle_->LocalRect().Contains(event.LocalTo(*handle_));
    // With the value at 0.5 and the pointer at 0.45 the grip is 0.05, and a drag to 0.6 then sets
    // 0.65.
    grip_ = onHandle ? value_ - ValueAt(event) : 0;
    if (!onHandle) SetValue(ValueAt(event));
  }
  if (event.kind == PointerEvent::Kind::Drag) SetValue(ValueAt(event) + grip_);
}

void Slider::ShowValue() const {
  const float start = value_ * (1 - handleShare_);
  if (handle_) Span(*handle_, axis_, start, start + handleShare_);
  if (fill_) Span(*fill_, axis_, 0, value_);
}

// Not clamped.
float Slider::ValueAt(const PointerEvent& event) const {
  const Node& track = handle_ && handle_->Parent() ? *handle_->Parent() : GetNode();
  const float length = Along(track.Size(), axis_);
  if (length <= 0 || handleShare_ >= 1) return value_;
  const float share = Along(event.LocalTo(track) - track.LocalRect().Min(), axis_) / length;
  // The pointer stands for the handle's middle: with a handle share of 0.2, a share of 0.1 gives 0
  // and 0.9 gives 1.
  return (share - handleShare_ / 2) / (1 - handleShare_);
}

}  // namespace engine
