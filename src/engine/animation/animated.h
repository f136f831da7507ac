#pragma once

#include "engine/scene/component.h"

namespace engine {

// The side of a component that moves on by itself in Phase::Animate. It is called only between Wake and the frame in
// which it has nothing left to do or is found switched off, so whatever stands still costs nothing.
class Animated {
 protected:
  Animated() = default;
  Animated(const Animated&) {}  // A copy is asleep.
  ~Animated() = default;

  // `self` is this very object. Does nothing while it is not running: call it again in OnEnable.
  void Wake(Component& self);

 private:
  friend class AwakeAnimations;

  // One frame of scaled time. Answers whether another is needed.
  virtual bool Advance(float seconds) = 0;
  // Seconds of real time for which the frames may stop while it stays awake (see Engine::AddRestCheck): none while it
  // moves something, more while it only waits for a moment to come.
  virtual double SecondsAtRest() const { return 0; }

  bool listed_ = false;
  bool wanted_ = false;
};

}  // namespace engine
