/*
 * Keeps the frame clock and a wall clock that can be driven by it. BeginFrame and Pass advance the
 * running totals, which the static getters read through Slot. Once Set is called, the wall clock
 * follows unscaled time, so the game's scale does not bend it.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/engine.h"

namespace engine {
namespace {

WallClock::TimePoint::duration SinceEngineStart() {
  return std::chrono::round<WallClock::TimePoint::duration>(std::chrono::duration<double>(Time::UnscaledElapsed()));
}

}  // namespace

float Time::Delta() { return Slot<Time>().delta_; }
float Time::UnscaledDelta() { return Slot<Time>().unscaledDelta_; }
double Time::Elapsed() { return Slot<Time>().elapsed_; }
double Time::UnscaledElapsed() { return Slot<Time>().unscaledElapsed_; }
std::int64_t Time::Frame() { return Slot<Time>().frame_; }
float Time::Scale() { return Slot<Time>().scale_; }
// NaN is tested apart because `clamp` would let it through.
void Time::SetScale(float scale) { Slot<Time>().scale_ = std::isnan(scale) ? 0 : std::clamp(scale, 0.0F, MaxScale); }

void Time::BeginFrame(float seconds) {
  // A frame time that is not a number counts as no time, so that the clock can never be poisoned.
  unscaledDelta_ = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0F, MaxDelta);
  // The limit applies before the scale: 0.5 seconds at scale 2 counts as 1/3 unscaled and 2/3
  // scaled.
  delta_ = unscaledDelta_ * scale_;
  unscaledElapsed_ += unscaledDelta_;
  elapsed_ += delta_;
  ++frame_;
}

void Time::Pass(double seconds) {
  unscaledElapsed_ += seconds;
  elapsed_ += seconds * scale_;
}

WallClock::TimePoint WallClock::Now() {
  const auto& start = Slot<WallClock>().atEngineStart_;
  return start ? *start + SinceEngineStart() : std::chrono::system_clock::now();
}

std::chrono::seconds WallClock::UtcOffset(TimePoint at) {
  const WallClock& clock = Slot<WallClock>();
  // Once the clock is set, one offset serves for every `at`.
  if (clock.atEngineStart_) return clock.utcOffset_;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void WallClock::Set(TimePoint now, std::chrono::seconds utcOffset) {
  WallClock& clock = Slot<WallClock>();
  // Stored as the time at engine start: 12:00:00 set after 10 seconds is kept as 11:59:50, and 5
  // seconds later Now gives 12:00:05.
  clock.atEngineStart_ = now - SinceEngineStart();
  clock.utcOffset_ = utcOffset;
}

}  // namespace engine
