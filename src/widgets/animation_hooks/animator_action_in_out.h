#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"

namespace Corvane::SingleComponent {

// Hangs on a state. When that is entered, or when it is left, it sets parameters of the machine and then runs the
// callbacks that code has registered for that one time.
class AnimatorActionInOut : public engine::StateBehaviour {
 public:
  enum class EventType { Enter, Exit };

  struct SetFloatValue {
    std::string floatName;
    float floatValue = 0;
  };
  struct SetIntValue {
    std::string intName;
    int intValue = 0;
  };
  struct CopyValue {
    std::string fromStr;
    std::string toStr;
  };
  using CopyFloatValue = CopyValue;
  using CopyIntValue = CopyValue;

  // Shared, so that the very same callback can be told from one like it.
  using Callback = std::shared_ptr<const std::function<void()>>;

  EventType InOrOut = EventType::Enter;
  float setLayerValue = 1;  // The weight that the state's layer gets.
  // Applied in this order. Empty names are skipped.
  std::vector<std::string> resetTriggers;
  std::vector<std::string> setBoolTrues;
  std::vector<std::string> setBoolFalses;
  std::vector<SetFloatValue> setFloatValues;
  std::vector<SetIntValue> setIntValues;
  std::vector<CopyFloatValue> copyFloatValues;
  std::vector<CopyIntValue> copyIntValues;
  std::string eventKey;  // Without one nothing can be registered.

  // False unless the moment and the key are this behaviour's and the callback is not waiting here already. A callback
  // that raises is passed over in silence.
  bool Registor(EventType eventType, std::string_view key, Callback callBack);
  void SetData(engine::StateMachine& animator, const engine::StateInfo& state, int layerIndex);

  void OnStateEnter(engine::StateMachine& animator, const engine::StateInfo& state, int layer) override;
  void OnStateExit(engine::StateMachine& animator, const engine::StateInfo& state, int layer) override;

 private:
  void SetParameters(engine::StateMachine& animator) const;

  std::vector<Callback> eventList_;
};

}  // namespace Corvane::SingleComponent
