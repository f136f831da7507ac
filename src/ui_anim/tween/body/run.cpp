/*
 * Implements the state changes of a tween and the bookkeeping of its roster. Adding and removing
 * mostly set flags on the tween, and RemoveAndStart later brings the running list into line with
 * them. The running list therefore never changes while UpdatePass walks it, even when a handler
 * adds or closes tweens.
 */
#include "ui_anim/tween/body/run.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace Corvane::Tween::body {

void Run::Start() {
  completed_ = closed_ = false;
  currentTime_ = 0;
}

void Run::Close() {
  closed_ = true;
  if (roster_) roster_->Remove(*this);
}

void Run::Complete() {
  completed_ = true;
  // The qualified call bypasses overrides of Close, so completing does not run what a derived
  // class adds to closing.
  Run::Close();
}

void Roster::Add(Run& tween) {
  if (tween.completed_) return;
  if (tween.roster_.Get() != this) {
    if (tween.roster_) tween.roster_->HandOver(tween);
    tween.roster_ = this;
    tween.waiting_ = tween.running_ = tween.leaving_ = false;
  }
  // The flag keeps a tween added twice before the start pass from being queued twice.
  if (!std::exchange(tween.waiting_, true)) needAddTweeners_.push_back(tween.shared_from_this());
}

void Roster::Remove(Run& tween) {
  if (tween.roster_.Get() != this) return;
  tween.waiting_ = false;
  // A tween that only waits has nothing to leave; clearing waiting_ is enough, as the start pass
  // skips its queue entry.
  tween.leaving_ = tween.running_;
  anyLeaving_ |= tween.leaving_;
}

void Roster::HandOver(Run& tween) {
  // This must come first: it derives leaving_ from running_, and without that mark the removal
  // pass might not sweep the list.
  Remove(tween);
  if (tween.roster_.Get() == this) tween.running_ = false;
}

void Roster::UpdatePass(float deltaTime) {
  for (const auto& tween : runningTweeners_) {
    if (Runs(*tween) && !tween->closed_) engine::Guarded([&] { tween->Update(deltaTime); });
  }
}

void Roster::RemoveAndStart() {
  std::vector<std::shared_ptr<Run>> left;  // Let go of last: what their handlers hold may make tweens as it dies.
  if (std::exchange(anyLeaving_, false)) {
    for (auto& tween : runningTweeners_) {
      if (Runs(*tween) && tween->leaving_) tween->running_ = false;
      // This also catches tweens handed over or moved to another roster, which no longer run here.
      if (!Runs(*tween)) left.push_back(std::move(tween));
    }
    std::erase(runningTweeners_, nullptr);
  }

  // The queue is swapped out first, so a start handler that adds a tween fills a fresh one instead
  // of invalidating this loop.
  for (const auto& tween : std::exchange(needAddTweeners_, {})) {
    if (tween->roster_.Get() != this || !std::exchange(tween->waiting_, false) || tween->running_) continue;
    tween->running_ = true;
    tween->leaving_ = false;
    runningTweeners_.push_back(tween);
    engine::Guarded([&] { tween->Start(); });
  }
}

}  // namespace Corvane::Tween::body
