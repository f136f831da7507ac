/*
 * Scales the target down on press and above its original size on release, from where a timed job
 * brings it back. Each change goes through ScaleTo, which works from the original scale, so rates
 * do not pile up.
 */
#include "widgets/behaviours/click_anim_big_small.h"

#include "engine/jobs/waits.h"

using namespace engine;

namespace {

constexpr float DefaultReduceRate = 0.9F;
constexpr float DefaultEnlargeRate = 0.07F;
constexpr float DefaultDuration = 0.1F;

}  // namespace

bool ClickAnim_BigSmall::Takes(const PointerEvent& event) const {
  return event.kind == PointerEvent::Kind::Down || event.kind == PointerEvent::Kind::Up;
}

void ClickAnim_BigSmall::OnPointer(const PointerEvent& event) {
  ScaleTo(event.kind == PointerEvent::Kind::Down ? reduceRate : 1 + enlargeRate);
}

void ClickAnim_BigSmall::OnCreate() {
  if (!rect) rect = GetNode();
  if (reduceRate == 0) reduceRate = DefaultReduceRate;
  if (enlargeRate == 0) enlargeRate = DefaultEnlargeRate;
  if (duration == 0) duration = DefaultDuration;
  originalScale_ = GetNode().LocalScale();
  originalRot_ = GetNode().LocalRotation();
}

// A click often hides its own button, which must not come back in mid-bounce.
void ClickAnim_BigSmall::OnDisable() {
  if (needReset_) ScaleTo(1);
}

void ClickAnim_BigSmall::ScaleTo(float rate) {
  // A negative rate changes nothing, needReset_ included.
  if (rate < 0 || !rect) return;
  rect->SetLocalScale(originalScale_ * rate);
  GetNode().SetLocalRotation(originalRot_);
  needReset_ = rate != 1;
  // With the defaults, release scales to 1.07, and 0.1 s later the job calls ScaleTo(1), which
  // starts no further job and clears needReset_.
  if (rate > 1) StartJob("EndBounce", EndBounce());
}

Job ClickAnim_BigSmall::EndBounce() {
  co_await Seconds(duration);
  ScaleTo(1);
}
