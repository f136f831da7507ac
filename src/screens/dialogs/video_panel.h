#pragma once

#include <functional>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

// What plays where a rewarded video would: a countdown that says what it is, with a way out.
class VideoPanel : public engine::Component {
 public:
  static kit::View MakeView();

  engine::Ref<engine::Text> CountdownText;
  engine::Ref<engine::Text> NoteText;       // What the countdown is for, and then that it is over.
  engine::Ref<engine::Button> SkipButton;   // While seconds are left.
  engine::Ref<engine::Button> CloseButton;  // Once there are none.

  void Show(std::function<void()> leave);
  void SetSecondsLeft(int seconds);

 private:
  void OnCreate() override;

  std::function<void()> leave_;
};
