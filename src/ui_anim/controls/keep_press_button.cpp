/*
 * Repeats a button's click while the pointer is held down. Pressing starts a named job that waits,
 * clicks and rescales its wait; releasing stops the job by that name.
 */
#include "ui_anim/controls/keep_press_button.h"

#include "engine/core/engine.h"
#include "engine/jobs/waits.h"
#include "framework/scene/scene_object_tools.h"

namespace Corvane::UIOverride::Button {
namespace {

constexpr std::string_view RepeatJob = "SimulateClickTask";

}  // namespace

void KeepPressButton::StopClickRoutine() {
  OnPointerUp(*this);
  StopJob(RepeatJob);
}

void KeepPressButton::OnCreate() {
  if (!engine::Engine::Current().Options().isPlaying) return;
  using Kind = engine::PointerEvent::Kind;
  Tools::SceneObjectTools::SetEventTrigger(GetNode(), Kind::Down, *this, &KeepPressButton::BeginHold);
  Tools::SceneObjectTools::SetEventTrigger(GetNode(), Kind::Up, *this, &KeepPressButton::StopClickRoutine);
}

void KeepPressButton::BeginHold() {
  OnPointerDown(*this);
  StartJob(RepeatJob, SimulateClickTask());
}

engine::Job KeepPressButton::SimulateClickTask() {
  float interval = StartKeepPressTime;
  while (true) {
    co_await engine::Seconds(interval);
    // A disabled button goes on waiting at the same interval, and clicks again once it is enabled.
    if (!IsInteractable()) continue;
    // From 0.5 with a rate of 0.8 the next wait is 0.4, if the limits allow it.
    interval = std::min(std::max(interval * EveryKeepPressRate, MinKeepPressTime), MaxKeepPressTime);
    OnClick();
  }
}

}  // namespace Corvane::UIOverride::Button
