#include "widgets/size_steps/size_step_generic.h"

namespace Corvane::StageSizeChangeUI {
namespace {

using namespace engine;

// The copy of an event has only its wired listeners.
template <class T>
bool IsWired(const Event<T>& event) {
  return Event<T>(event).HasListeners();
}

template <class T>
void RaiseTwins(const Event<T>& main, T value, const Event<T>& revert, T opposite) {
  if (!IsWired(main) && !IsWired(revert)) return;
  main(value);
  revert(opposite);
}

float SignFor(bool negates) { return negates ? -1 : 1; }

}  // namespace

void UISizeStepGeneric::Apply(UISizeStepData::Position position) {
  if (!Reaches(EventCallbackDatas, position)) return;
  const EventCallbackData v = SmoothTransition ? ValuesAt(position) : EventCallbackDatas[position.step];

  switch (_CallbackType) {
    case CallbackType::None: break;
    case CallbackType::Bool: RaiseTwins(_BoolEventHandle, v.BoolData, _Revert_BoolEventHandle, !v.BoolData); break;
    case CallbackType::Int:
      RaiseTwins(_IntEventHandle, v.IntData, _Revert_IntEventHandle, TruncateToInt(-static_cast<double>(v.IntData)));
      break;
    case CallbackType::Float: RaiseTwins(_FloatEventHandle, v.FloatData, _Revert_FloatEventHandle, -v.FloatData); break;
    case CallbackType::Vector2: {
      const Vec2 signs(SignFor(_Revert_Vector2_X), SignFor(_Revert_Vector2_Y));
      RaiseTwins(_Vector2EventHandle, v.Vector2Data, _Revert_Vector2EventHandle, v.Vector2Data * signs);
      break;
    }
    case CallbackType::Vector3: {
      const Vec3 signs(SignFor(_Revert_Vector3_X), SignFor(_Revert_Vector3_Y), SignFor(_Revert_Vector3_Z));
      RaiseTwins(_Vector3EventHandle, v.Vector3Data, _Revert_Vector3EventHandle, v.Vector3Data * signs);
      break;
    }
    case CallbackType::Object:
      if (IsWired(_ObjectEventHandle)) _ObjectEventHandle(v.ObjectData.Get());
      break;
  }
}

UISizeStepGeneric::EventCallbackData UISizeStepGeneric::ValuesAt(UISizeStepData::Position position) const {
  const Between<EventCallbackData> steps = EntriesAt(EventCallbackDatas, position);
  const auto& [from, to, fraction] = steps;
  return {.BoolData = steps.Nearer().BoolData,
          .IntData = RoundedBlend({from.IntData, to.IntData, fraction}),
          .FloatData = Lerp(from.FloatData, to.FloatData, fraction),
          .Vector2Data = Lerp(from.Vector2Data, to.Vector2Data, fraction),
          .Vector3Data = Lerp(from.Vector3Data, to.Vector3Data, fraction),
          .ObjectData = steps.Nearer().ObjectData};
}

}  // namespace Corvane::StageSizeChangeUI
