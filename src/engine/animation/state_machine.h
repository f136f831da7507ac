#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/clip_host.h"

namespace engine {

class StateMachine;

struct StateInfo {
  std::string name;
  float seconds = 0;  // Spent in the state.
};

// Code that hangs on one state. The machine owns it, and a copy of the machine has a copy of it.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(StateMachine&, const StateInfo&, int /*layer*/) {}
  // In every frame after the one in which the state was entered.
  virtual void OnStateUpdate(StateMachine&, const StateInfo&, int /*layer*/) {}
  virtual void OnStateExit(StateMachine&, const StateInfo&, int /*layer*/) {}
};

// A test of one parameter. A trigger is used up by the transition that it lets through.
struct Condition {
  enum class Test { Triggered, IsTrue, IsFalse, Greater, Less, Equal };

  std::string parameter;
  Test test = Test::Triggered;
  double value = 0;
};

struct Transition {
  std::string from;  // Empty: from any state; from `to` itself then only by a trigger.
  std::string to;
  std::vector<Condition> when;  // All of them.
  bool afterClip = false;       // Not before the clip of the state that is left has played through.
  int layer = 0;
};

// Plays clips as named states, and moves between them by parameters that code sets. Each layer is in one state at a
// time: in its first whenever the machine has been switched on. It takes at most one transition a frame, the first
// that fits, and cuts rather than fades. Higher layers are posed over lower ones by their weight.
//
//   machine.AddState("Waiting");
//   machine.AddState("Shown", show);
//   machine.AddTransition({.to = "Shown", .when = {{"Show"}}});  // Plays at each SetTrigger("Show").
class StateMachine : public ClipHost {
 public:
  // Layer 0 is always there. Gives the new layer's index. Everything below raises for a layer or state that is not.
  int AddLayer(float weight = 1);
  void AddState(std::string name, ClipPtr clip = nullptr, int layer = 0);
  void AddTransition(Transition transition);

  template <std::derived_from<StateBehaviour> T>
  T& AddBehaviour(std::string_view state, int layer = 0) {
    const auto copy = [](const StateBehaviour& original) -> std::unique_ptr<StateBehaviour> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
    return static_cast<T&>(Attach(state, layer, {std::make_unique<T>(), copy}));
  }
  template <std::derived_from<StateBehaviour> T>
  std::vector<T*> Behaviours() const {
    std::vector<T*> matches;
    for (StateBehaviour* behaviour : AllBehaviours()) {
      if (T* match = dynamic_cast<T*>(behaviour)) matches.push_back(match);
    }
    return matches;
  }

  // Parameters need no declaring, read as 0 until they are set, and outlast switching the machine off.
  bool GetBool(const std::string& name) const { return Value(name) != 0; }
  int GetInt(const std::string& name) const { return TruncateToInt(Value(name)); }
  float GetFloat(const std::string& name) const { return static_cast<float>(Value(name)); }
  bool IsTriggered(const std::string& name) const { return triggers_.contains(name); }
  void SetBool(const std::string& name, bool value) { SetValue(name, value); }
  void SetInt(const std::string& name, int value) { SetValue(name, value); }
  void SetFloat(const std::string& name, float value) { SetValue(name, value); }
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }

  float LayerWeight(int layer) const { return layers_.at(layer).weight; }
  void SetLayerWeight(int layer, float weight);  // From 0 to 1.
  // Without a name until the machine has run for a frame.
  StateInfo CurrentState(int layer = 0) const;

 private:
  struct OwnedBehaviour {
    using Copy = std::unique_ptr<StateBehaviour> (*)(const StateBehaviour&);
    OwnedBehaviour(std::unique_ptr<StateBehaviour> made, Copy copy) : behaviour(std::move(made)), copy(copy) {}
    OwnedBehaviour(const OwnedBehaviour& other) : OwnedBehaviour(other.copy(*other.behaviour), other.copy) {}
    OwnedBehaviour(OwnedBehaviour&&) = default;

    std::unique_ptr<StateBehaviour> behaviour;
    Copy copy;
  };

  struct State {
    std::string name;
    ClipPtr clip;
    std::vector<OwnedBehaviour> behaviours;
  };

  // Deques, since a behaviour may add to the machine while it is stepped.
  struct Layer {
    std::deque<State> states;
    std::vector<Transition> transitions;
    float weight = 1;
    std::optional<std::size_t> current;
    Playhead playhead;
    float secondsInState = 0;
  };

  using BehaviourCall = void (StateBehaviour::*)(StateMachine&, const StateInfo&, int);

  void OnEnable() override;
  bool Advance(float seconds) override;
  bool ChangeState(int layer);
  void Enter(int layer, std::size_t state);
  void Tell(int layer, BehaviourCall call);
  bool Fits(const Transition& transition) const;
  bool Holds(const Condition& condition) const;

  std::size_t StateIndex(std::string_view name, int layer) const;
  StateBehaviour& Attach(std::string_view state, int layer, OwnedBehaviour owned);
  std::vector<StateBehaviour*> AllBehaviours() const;
  double Value(const std::string& name) const;
  void SetValue(const std::string& name, double value);

  std::deque<Layer> layers_{1};
  std::map<std::string, double> values_;
  std::set<std::string> triggers_;
};

}  // namespace engine
