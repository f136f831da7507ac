/*
 * Runs two endless play-and-pause jobs, started on enabling and stopped on disabling, which draw
 * their pauses from one shared random stream.
 */
#include "widgets/behaviours/idle_animations.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/jobs/waits.h"

using namespace engine;

namespace {

constexpr float EarliestFirstBlink = 0.1F;
constexpr float LatestFirstBlink = 1;

// One stream for all of them: with one each, they would draw the same pauses.
struct Pauses {
  Random random = Random::Named("idle animations");
};

Wait Pause(float min, float max) { return Seconds(Slot<Pauses>().random.Float(min, max)); }

Wait UntilStopped(const Ref<ClipPlayer>& player) {
  // A player that is gone counts as stopped, or the job would hang. The lambda holds a reference,
  // so callers must pass something that outlives the wait, as the members here do.
  return Until([&player] { return !player || !player->IsPlaying(); });
}

}  // namespace

void IntervalPlayAnimation::OnCreate() {
  if (Animation) Animation->AddClip(AnimationClip);
}

Job IntervalPlayAnimation::Repeat() {
  while (true) {
    co_await Pause(MinTime, MaxTime);
    // Goes back to another pause instead of ending, so a player that is inactive now gets its turn
    // later.
    if (!Animation || !AnimationClip || !Animation->GetNode().IsActiveInHierarchy()) continue;
    Animation->Play(AnimationClip->Name());
    co_await UntilStopped(Animation);
  }
}

Job StarBlinkControl::Repeat() {
  co_await Pause(EarliestFirstBlink, LatestFirstBlink);
  while (animation_) {
    animation_->Play();
    co_await UntilStopped(animation_);
    co_await Pause(MinInterval, MaxInterval);
  }
}
