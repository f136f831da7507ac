#pragma once

#include "engine/ui/pointer/pointer_event.h"

// Shrinks while it is pressed, and bounces once when it is let go. Put it on the button's own node, so that both hear
// the press. A setting left at 0 takes its default.
class ClickAnim_BigSmall : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::Node> rect;  // What is scaled; the node itself by default.
  float reduceRate = 0;
  float enlargeRate = 0;
  float duration = 0;  // Of the bounce.

  bool Takes(const engine::PointerEvent& event) const override;
  void OnPointer(const engine::PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ScaleTo(float rate);
  engine::Job EndBounce();

  engine::Vec3 originalScale_{1};
  engine::Quat originalRot_ = engine::NoRotation;
  bool needReset_ = false;
};
