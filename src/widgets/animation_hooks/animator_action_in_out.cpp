/*
 * Applies a batch of parameter changes to a state machine on entry or exit, then runs the
 * callbacks waiting for that moment. Registor fills the list beforehand. Both state hooks lead to
 * SetData, and InOrOut lets just one of them through.
 */
#include "widgets/animation_hooks/animator_action_in_out.h"

#include <algorithm>
#include <utility>

namespace Corvane::SingleComponent {

using namespace engine;

bool AnimatorActionInOut::Registor(EventType eventType, std::string_view key, Callback callBack) {
  if (eventType != InOrOut || eventKey.empty() || key != eventKey) return false;
  // Compares pointers, not what the functions do: two callbacks made separately from the same
  // lambda are both accepted.
  if (!callBack || std::ranges::count(eventList_, callBack) > 0) return false;
  eventList_.push_back(std::move(callBack));
  return true;
}

void AnimatorActionInOut::SetData(StateMachine& animator, const StateInfo&, int layerIndex) {
  animator.SetLayerWeight(layerIndex, setLayerValue);
  SetParameters(animator);
  // The list is emptied before the first call, so a callback that registers itself again waits for
  // the next time instead of changing the list under this loop.
  for (const Callback& callback : std::exchange(eventList_, {})) {
    try {
      (*callback)();
    } catch (...) {
      // The callers share nothing but this moment, so one's failure is none of the others' business.
    }
  }
}

void AnimatorActionInOut::OnStateEnter(StateMachine& animator, const StateInfo& state, int layer) {
  if (InOrOut == EventType::Enter) SetData(animator, state, layer);
}

void AnimatorActionInOut::OnStateExit(StateMachine& animator, const StateInfo& state, int layer) {
  if (InOrOut == EventType::Exit) SetData(animator, state, layer);
}

void AnimatorActionInOut::SetParameters(StateMachine& animator) const {
  for (const std::string& name : resetTriggers) animator.ResetTrigger(name);
  for (const std::string& name : setBoolTrues) {
    if (!name.empty()) animator.SetBool(name, true);
  }
  for (const std::string& name : setBoolFalses) {
    if (!name.empty()) animator.SetBool(name, false);
  }
  for (const auto& [name, value] : setFloatValues) {
    if (!name.empty()) animator.SetFloat(name, value);
  }
  for (const auto& [name, value] : setIntValues) {
    if (!name.empty()) animator.SetInt(name, value);
  }
  // Copies follow the direct sets and run in list order, so a source set above is read afterwards,
  // and a copy can feed a later one.
  for (const auto& [from, to] : copyFloatValues) {
    if (!from.empty() && !to.empty()) animator.SetFloat(to, animator.GetFloat(from));
  }
  for (const auto& [from, to] : copyIntValues) {
    if (!from.empty() && !to.empty()) animator.SetInt(to, animator.GetInt(from));
  }
}

}  // namespace Corvane::SingleComponent
