#pragma once

#include "engine/ui/controls/button.h"

// Watches the hidden debug button for the testers' knock: five quick presses, a pause, and five more.
class DebugKnock : public engine::Component {
 public:
  static constexpr int Presses = 5;
  static constexpr float SeriesSeconds = 3;
  static constexpr float PauseSeconds = 2;

  engine::Ref<engine::Button> DebugButton;
  engine::Ref<engine::Node> DebugPanel;

 private:
  void OnCreate() override { DebugButton->OnClick.Subscribe(*this, &DebugKnock::DebugButton_OnClick); }
  void DebugButton_OnClick();
  engine::Job DebugStartTask();
  engine::Job WaitForPresses(int total, float seconds);

  int clickDebug = 0;
  engine::JobHandle DebugStartRoutine;
};
