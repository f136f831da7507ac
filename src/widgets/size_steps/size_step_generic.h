#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "widgets/size_steps/size_step_data.h"

namespace Corvane::StageSizeChangeUI {

// Hands the step's value of one type to whatever is wired to it, and then the opposite value to the revert twin. The
// two fire only when one of them has a listener added with Wire; one that merely subscribed does not count.
class UISizeStepGeneric : public UISizeStepConsumer {
 public:
  enum class CallbackType { None, Bool, Int, Float, Vector2, Vector3, Object };

  struct EventCallbackData {
    bool BoolData = false;
    int IntData = 0;
    float FloatData = 0;
    engine::Vec2 Vector2Data{};
    engine::Vec3 Vector3Data{};
    engine::Ref<engine::Object> ObjectData{};
  };

  using BoolEventHandle = engine::Event<bool>;
  using IntEventHandle = engine::Event<int>;
  using FloatEventHandle = engine::Event<float>;
  using Vector2EventHandle = engine::Event<engine::Vec2>;
  using Vector3EventHandle = engine::Event<engine::Vec3>;
  using ObjectEventHandle = engine::Event<engine::Object*>;

  std::string ComponentExplan;  // A note for whoever builds the scene.
  CallbackType _CallbackType = CallbackType::None;
  BoolEventHandle _BoolEventHandle, _Revert_BoolEventHandle;
  IntEventHandle _IntEventHandle, _Revert_IntEventHandle;
  FloatEventHandle _FloatEventHandle, _Revert_FloatEventHandle;
  Vector2EventHandle _Vector2EventHandle, _Revert_Vector2EventHandle;
  bool _Revert_Vector2_X = true, _Revert_Vector2_Y = true;  // Which axes the twin negates.
  Vector3EventHandle _Vector3EventHandle, _Revert_Vector3EventHandle;
  bool _Revert_Vector3_X = true, _Revert_Vector3_Y = true, _Revert_Vector3_Z = true;
  ObjectEventHandle _ObjectEventHandle;

  // Blends numbers and vectors between two steps, and takes the nearer step's bool or object.
  bool SmoothTransition = false;
  std::vector<EventCallbackData> EventCallbackDatas;

 private:
  void Apply(UISizeStepData::Position position) override;
  EventCallbackData ValuesAt(UISizeStepData::Position position) const;
};

}  // namespace Corvane::StageSizeChangeUI
