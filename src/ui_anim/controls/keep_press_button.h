#pragma once

#include "engine/ui/controls/button.h"

namespace Corvane::UIOverride::Button {

// A button that repeats its click while it is held, ever faster. The ordinary click on release comes on top.
class KeepPressButton : public engine::Button {
 public:
  float StartKeepPressTime = 1;     // Seconds to the first repeat.
  float EveryKeepPressRate = 0.8F;  // Each repeat multiplies the interval by this, within the next two.
  float MinKeepPressTime = 0.1F;
  float MaxKeepPressTime = 100;
  engine::Event<KeepPressButton&> OnPointerDown;
  engine::Event<KeepPressButton&> OnPointerUp;

  // Cuts a hold short, as a release would.
  void StopClickRoutine();

 private:
  void OnCreate() override;
  void BeginHold();
  engine::Job SimulateClickTask();
};

}  // namespace Corvane::UIOverride::Button
