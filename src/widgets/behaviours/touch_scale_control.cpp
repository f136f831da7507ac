#include "widgets/behaviours/touch_scale_control.h"

#include "framework/scene/scene_object_tools.h"

namespace Corvane::StageSingleComponent {

using namespace engine;

void PinchDetector::OnCreate() {
  using enum PointerEvent::Kind;
  for (const auto kind : {BeginDrag, Drag, EndDrag, Click}) {
    Tools::SceneObjectTools::SetEventTrigger(MaskRect, kind, *this, [] {});
  }
}

bool PinchDetector::AtRest() const { return Input::Instance().Touches().size() < 2; }

void PinchDetector::OnFrame() {
  const std::vector<Touch>& touches = Input::Instance().Touches();
  const bool pinching = touches.size() >= 2;
  if (MaskRect) MaskRect->SetActive(pinching);
  if (Scrollbar) Scrollbar->SetEnabled(!pinching);
  if (!pinching) return;

  const std::array now{touches[0], touches[1]};
  const auto before = std::exchange(previous_, now);
  // When a third finger takes over from one that was lifted, the jump in distance is no pinch.
  const bool samePair = now[0].pointer == before[0].pointer && now[1].pointer == before[1].pointer;
  if (now[1].state == Touch::State::Began || !samePair) return;

  const auto gap = [](const std::array<Touch, 2>& pair) { return glm::distance(pair[0].position, pair[1].position); };
  if (gap(now) != gap(before)) Report((gap(now) - gap(before)) / fRate);
}

}  // namespace Corvane::StageSingleComponent
