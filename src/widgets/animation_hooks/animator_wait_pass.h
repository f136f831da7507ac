#pragma once

#include <string>

#include "engine/animation/state_machine.h"

namespace Corvane::SingleComponent {

// Hangs on a state, and sets a trigger once each time the machine has stayed in it for longer than `waitTime`.
class AnimatorWaitPass : public engine::StateBehaviour {
 public:
  float waitTime = 0;
  std::string setTriggerName;

  void OnStateEnter(engine::StateMachine&, const engine::StateInfo&, int) override;
  void OnStateUpdate(engine::StateMachine& animator, const engine::StateInfo&, int) override;

 private:
  bool setted_ = true;  // Nothing is pending.
  float timeLeft_ = 0;
};

}  // namespace Corvane::SingleComponent
