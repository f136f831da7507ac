#include "engine/ui/controls/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5F;
constexpr float SpringRate = 14;
constexpr float GlideRate = 22;
constexpr float SpeedSmoothing = 30;

// Below these, in canvas units, it comes to rest.
constexpr float RestSpeed = 15;
constexpr float RestDistance = 0.5F;

float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollMotion::Hold() {
  Stop();
  held_ = true;
  pulled_ = 0;
}

float ScrollMotion::Pull(float offset, float distance) {
  pulled_ += distance;
  if (stretch <= 0) return Clamped(offset + distance);

  // Past an end the content follows ever less. Undoing that first makes the way back mirror the way out.
  constexpr float NearlyAll = 0.99F;
  const float shown = std::clamp((offset - Clamped(offset)) / stretch, -NearlyAll, NearlyAll);
  const float free = Clamped(offset) + 2 * stretch * shown / (1 - std::abs(shown)) + distance;
  const float beyond = free - Clamped(free);
  return Clamped(free) + stretch * beyond / (2 * stretch + std::abs(beyond));
}

void ScrollMotion::Glide(float distance) {
  velocity_ = 0;
  glide_ += distance;
}

float ScrollMotion::Advance(float offset, float seconds) {
  if (seconds <= 0) return offset;
  if (held_) {
    velocity_ = std::lerp(std::exchange(pulled_, 0) / seconds, velocity_, Remaining(SpeedSmoothing, seconds));
    return offset;
  }
  if (offset != Clamped(offset) && stretch > 0) return Clamped(offset) + SpringBack(offset - Clamped(offset), seconds);

  if (glide_ != 0) {
    const float target = Clamped(offset + glide_);
    glide_ = (target - offset) * Remaining(GlideRate, seconds);
    if (std::abs(glide_) < RestDistance) glide_ = 0;
    return target - glide_;
  }

  velocity_ *= Remaining(Friction, seconds);
  if (std::abs(velocity_) < RestSpeed) velocity_ = 0;
  const float free = offset + velocity_ * seconds;
  if (stretch <= 0 && free != Clamped(free)) velocity_ = 0;
  return std::clamp(free, -stretch, range + stretch);
}

float ScrollMotion::Clamped(float offset) const { return std::clamp(offset, 0.0F, range); }

// A critically damped spring, solved exactly so that a long frame cannot make it swing.
float ScrollMotion::SpringBack(float overshoot, float seconds) {
  const float drift = (velocity_ + SpringRate * overshoot) * seconds;
  const float next = (overshoot + drift) * Remaining(SpringRate, seconds);
  velocity_ = (velocity_ - SpringRate * drift) * Remaining(SpringRate, seconds);
  if (std::abs(next) >= RestDistance || std::abs(velocity_) >= RestSpeed) return std::clamp(next, -stretch, stretch);
  velocity_ = 0;
  return 0;
}

}  // namespace engine
