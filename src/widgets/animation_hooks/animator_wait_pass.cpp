/*
 * Counts down while the state is updated and sets the trigger once when the time has run out.
 */
#include "widgets/animation_hooks/animator_wait_pass.h"

#include "engine/core/time.h"

namespace Corvane::SingleComponent {

using namespace engine;

void AnimatorWaitPass::OnStateEnter(StateMachine&, const StateInfo&, int) {
  if (setTriggerName.empty()) return;
  setted_ = false;
  timeLeft_ = waitTime;
}

void AnimatorWaitPass::OnStateUpdate(StateMachine& animator, const StateInfo&, int) {
  if (setted_) return;
  timeLeft_ -= Time::Delta();
  // Strictly below 0: a waitTime of 0 fires at the first update with a delta above 0.
  setted_ = timeLeft_ < 0;
  if (setted_ && !setTriggerName.empty()) animator.SetTrigger(setTriggerName);
}

}  // namespace Corvane::SingleComponent
