#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "ui_anim/tween/body/eases.h"

// What the framework's tweens and the game's older ones have in common. Nothing outside this folder names it.
namespace Corvane::Tween::body {

class Roster;

// The clock and the flags of a tween. It is always owned through shared pointers: by its manager while it waits or
// runs, by a sequence that took it over, and by whoever keeps one.
class Run : public std::enable_shared_from_this<Run> {
 public:
  Run(const Run&) = delete;
  virtual ~Run() = default;

  float TotalTime() const { return totalTime_; }
  float CurrentTime() const { return currentTime_; }
  float DelayTime() const { return delayTime_; }  // What is left of it.
  bool Completed() const { return completed_; }
  bool Closed() const { return closed_; }  // Also once it has completed.
  const EaseFunc& TweenFunc() const { return tweenFunc_; }

  // The manager makes these two calls.
  virtual void Start();
  virtual void Update(float deltaTime) = 0;
  // Stops the tween where it is; one that still waits for its start never runs.
  virtual void Close();

 protected:
  Run(float totalTime, EaseFunc tweenFunc) : totalTime_(totalTime), tweenFunc_(std::move(tweenFunc)) {}
  virtual void Complete();

  // True when the step went to the delay. What the delay did not need of it is lost.
  bool SpendOnDelay(float step) {
    if (!(delayTime_ > 0)) return false;
    delayTime_ -= step;
    return true;
  }

  float totalTime_;
  float currentTime_ = 0;
  float delayTime_ = 0;
  EaseFunc tweenFunc_;

 private:
  friend class Roster;

  bool completed_ = false;
  bool closed_ = false;
  // Membership of the roster's three sets.
  bool waiting_ = false;
  bool running_ = false;
  bool leaving_ = false;
  engine::Ref<Roster> roster_;
};

// The tweens of one manager: those that wait for their start, those that run, and those about to leave. Adding and
// removing only take note, so handlers may do both during a pass. Tweens are stepped in the order of their start.
class Roster : public engine::Object {
 public:
  void Add(Run& tween);  // Unless it has completed.
  void Remove(Run& tween);
  // Removes it and does not step it even once more: someone else drives it now.
  void HandOver(Run& tween);

  void UpdatePass(float deltaTime);
  // The removal pass, then the start pass. What is added during the latter waits for the next.
  void RemoveAndStart();
  // Nothing to step, start or drop.
  bool IsEmpty() const { return runningTweeners_.empty() && needAddTweeners_.empty() && !anyLeaving_; }

 private:
  bool Runs(const Run& tween) const { return tween.running_ && tween.roster_.Get() == this; }

  std::vector<std::shared_ptr<Run>> runningTweeners_;
  std::vector<std::shared_ptr<Run>> needAddTweeners_;
  bool anyLeaving_ = false;
};

}  // namespace Corvane::Tween::body
