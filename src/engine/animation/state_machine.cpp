/*
 * Steps its layers in index order: each may take a transition, then advances its playhead, poses
 * the node by its weight and raises the clip's events. Parameters and triggers belong to the whole
 * machine, so a trigger used up by one layer is gone for the layers after it. Behaviours and
 * listeners may call back into the machine in the middle of a step, which decides much of the
 * order here. Setters wake the machine, because a step that finds no layer busy returns false.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

int StateMachine::AddLayer(float weight) {
  layers_.emplace_back();
  const int layer = static_cast<int>(layers_.size()) - 1;
  SetLayerWeight(layer, weight);
  return layer;
}

void StateMachine::AddState(std::string name, ClipPtr clip, int layer) {
  layers_.at(layer).states.push_back({std::move(name), std::move(clip)});
  Wake(*this);
}

void StateMachine::AddTransition(Transition transition) {
  // A misspelt state is reported where it was written, not on the day its transition first fits.
  if (!transition.from.empty()) StateIndex(transition.from, transition.layer);
  // Called for its check alone: it throws for an unknown layer or state, so the index below needs
  // no bounds check.
  StateIndex(transition.to, transition.layer);
  layers_[transition.layer].transitions.push_back(std::move(transition));
  Wake(*this);
}

void StateMachine::SetTrigger(const std::string& name) {
  // A set holds the name once, so two calls before a step let only one transition through.
  triggers_.insert(name);
  Wake(*this);
}

void StateMachine::SetLayerWeight(int layer, float weight) {
  layers_.at(layer).weight = std::clamp(weight, 0.0F, 1.0F);
  Wake(*this);
}

StateInfo StateMachine::CurrentState(int layer) const {
  const Layer& asked = layers_.at(layer);
  return asked.current ? StateInfo{asked.states[*asked.current].name, asked.secondsInState} : StateInfo{};
}

void StateMachine::OnEnable() {
  for (Layer& layer : layers_) {
    // Without a current state, the next step enters the first one again.
    layer.current.reset();
    layer.playhead = {};
  }
  Wake(*this);
}

bool StateMachine::Advance(float seconds) {
  bool busy = false;
  // Size and IsRunning() are read anew for each layer, since a behaviour or listener may add a
  // layer or switch the machine off.
  for (int index = 0; index < std::ssize(layers_) && IsRunning(); ++index) {
    Layer& layer = layers_[index];
    const bool changed = ChangeState(index);
    // A playhead that ends in this step gets one more, for the transitions that wait for it.
    busy |= changed || layer.playhead.IsMoving() || (layer.current && !layer.states[*layer.current].behaviours.empty());

    layer.secondsInState += seconds;
    const std::vector<ClipEvent> events = layer.playhead.Advance(seconds);
    layer.playhead.Pose(GetNode(), layer.weight);
    if (!changed) Tell(index, &StateBehaviour::OnStateUpdate);
    RaiseEvents(events);
  }
  return busy;
}

bool StateMachine::ChangeState(int index) {
  Layer& layer = layers_[index];
  if (layer.states.empty()) return false;
  const bool begins = !layer.current;
  // Entering the first state does not use up the step: a transition that fits is still taken, so
  // the behaviours can see enter, exit and enter in one frame.
  if (begins) Enter(index, 0);

  const auto taken = std::ranges::find_if(layer.transitions, [this](const Transition& each) { return Fits(each); });
  if (taken == layer.transitions.end()) return begins;
  for (const Condition& condition : taken->when) {
    // Used up before any behaviour is told, so a trigger set again in OnStateExit or OnStateEnter
    // is kept for a later test.
    if (condition.test == Condition::Test::Triggered) ResetTrigger(condition.parameter);
  }
  // Looked up before the behaviours run: one that adds a transition may reallocate the vector and
  // leave `taken` dangling.
  const std::size_t next = StateIndex(taken->to, index);
  Tell(index, &StateBehaviour::OnStateExit);
  Enter(index, next);
  return true;
}

void StateMachine::Enter(int index, std::size_t state) {
  Layer& layer = layers_[index];
  layer.current = state;
  // A state without a clip gets an empty playhead, which counts as played through, so `afterClip`
  // does not hold it back.
  layer.playhead = Playhead(layer.states[state].clip);
  layer.secondsInState = 0;
  Tell(index, &StateBehaviour::OnStateEnter);
}

void StateMachine::Tell(int index, BehaviourCall call) {
  const Layer& layer = layers_[index];
  if (!layer.current) return;
  const std::vector<OwnedBehaviour>& behaviours = layer.states[*layer.current].behaviours;
  const StateInfo info = CurrentState(index);
  // Goes by index and reads the size each time, because a call may attach another behaviour to
  // this state and reallocate the vector. The new one is then told as well.
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Guarded([&] { (*behaviours[i].behaviour.*call)(*this, info, index); });
  }
}

bool StateMachine::Fits(const Transition& transition) const {
  const Layer& layer = layers_[transition.layer];
  if (!layer.current || (transition.afterClip && !layer.playhead.HasPlayedThrough())) return false;
  const std::string& current = layer.states[*layer.current].name;
  const bool hasTrigger = std::ranges::count(transition.when, Condition::Test::Triggered, &Condition::test) > 0;
  // For a transition from any state, a parameter that stays true would otherwise enter the same
  // state anew in each step. A trigger is used up, so it may restart the state.
  const bool leadsAway = transition.from.empty() ? transition.to != current || hasTrigger : transition.from == current;
  return leadsAway && std::ranges::all_of(transition.when, [this](const Condition& each) { return Holds(each); });
}

bool StateMachine::Holds(const Condition& condition) const {
  const double value = Value(condition.parameter);
  switch (condition.test) {
    case Condition::Test::Triggered: return IsTriggered(condition.parameter);
    case Condition::Test::IsTrue: return value != 0;
    case Condition::Test::IsFalse: return value == 0;
    case Condition::Test::Greater: return value > condition.value;
    case Condition::Test::Less: return value < condition.value;
    // Exact, on doubles: 0.5F from SetFloat equals 0.5, but 0.1F does not equal 0.1.
    case Condition::Test::Equal: return value == condition.value;
  }
  return false;
}

std::size_t StateMachine::StateIndex(std::string_view name, int layer) const {
  const std::deque<State>& states = layers_.at(layer).states;
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) throw std::invalid_argument(fmt::format("layer {} has no state \"{}\"", layer, name));
  return found - states.begin();
}

StateBehaviour& StateMachine::Attach(std::string_view state, int layer, OwnedBehaviour owned) {
  State& holder = layers_.at(layer).states[StateIndex(state, layer)];
  Wake(*this);
  // The reference outlasts later attachments, since a growing vector moves the owning pointers and
  // not the behaviours.
  return *holder.behaviours.emplace_back(std::move(owned)).behaviour;
}

std::vector<StateBehaviour*> StateMachine::AllBehaviours() const {
  std::vector<StateBehaviour*> all;
  for (const Layer& layer : layers_) {
    for (const State& state : layer.states) {
      for (const OwnedBehaviour& owned : state.behaviours) all.push_back(owned.behaviour.get());
    }
  }
  return all;
}

double StateMachine::Value(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? 0 : found->second;
}

void StateMachine::SetValue(const std::string& name, double value) {
  // A new name starts at 0, so setting it to 0 at first wakes nothing.
  if (std::exchange(values_[name], value) != value) Wake(*this);
}

}  // namespace engine
