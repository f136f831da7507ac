#pragma once

#include "engine/animation/state_machine.h"
#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class ScreenShell;

// The notice about the game's page on a PC store. Until it has been closed once, it stays for a short countdown.
class SteamTip : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<SteamTip>& tip, ScreenShell& shell);

  engine::Event<SteamTip&> OnClose;
  engine::Ref<engine::Button> CloseRect;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::StateMachine> Animator;
  int WaitTime = 3;  // Seconds.
  engine::Ref<engine::Button> JumpButton;

  // The notice must be showing, or the countdown cannot run.
  void Load();

 private:
  void OnCreate() override;
  engine::Job CountDown();
  void AllowClosing();

  engine::Ref<ScreenShell> shell_;
};
