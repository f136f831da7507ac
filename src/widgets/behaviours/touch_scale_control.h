#pragma once

#include <array>

#include "engine/input/input.h"
#include "engine/ui/controls/scroll_bar.h"

namespace Corvane::StageSingleComponent {

// Reports a two-finger pinch, positive when the fingers spread, and meanwhile keeps them off what lies underneath.
class PinchDetector : public engine::Component {
 public:
  engine::Ref<engine::ScrollBar> Scrollbar;  // Disabled during a pinch; optional.
  engine::Ref<engine::Node> MaskRect;        // Shown during a pinch, swallowing drags and clicks; optional.
  float fRate = 1000;                        // Screen pixels for a change of 1.

 private:
  virtual void Report(float change) = 0;
  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override;  // Unless two fingers are down.

  std::array<engine::Touch, 2> previous_;
};

class TouchScaleControl : public PinchDetector {
 public:
  using ScaleChangedHandle = engine::Event<float>;
  ScaleChangedHandle _ScaleChangedHandle;

 private:
  void Report(float change) override { _ScaleChangedHandle(change); }
};

}  // namespace Corvane::StageSingleComponent

class TouchScaleControl : public Corvane::StageSingleComponent::PinchDetector {
 public:
  engine::Event<float> OnScaleChanged;

 private:
  void Report(float change) override { OnScaleChanged(change); }
};
