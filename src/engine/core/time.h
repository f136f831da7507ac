#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// Game time, which moves only when a frame is stepped.
class Time {
 public:
  static constexpr float FixedDelta = 0.02F;
  // A stall (a dragged window, a debugger) counts for no more than this, so nothing jumps afterwards.
  static constexpr float MaxDelta = 1.0F / 3;

  static float Delta();  // Seconds of this frame, scaled.
  static float UnscaledDelta();
  static double Elapsed();  // Seconds since the engine began, scaled.
  static double UnscaledElapsed();
  static std::int64_t Frame();  // 0 before the first frame.
  // Beyond this a frame would take so many fixed steps that it never ended.
  static constexpr float MaxScale = 100;

  static float Scale();
  static void SetScale(float scale);  // Held to 0 .. MaxScale; not a number counts as 0.

 private:
  friend class Engine;
  void BeginFrame(float seconds);
  void Pass(double seconds);  // Between frames, at the scale of the last.

  float delta_ = 0;
  float unscaledDelta_ = 0;
  float scale_ = 1;
  double elapsed_ = 0;
  double unscaledElapsed_ = 0;
  std::int64_t frame_ = 0;
};

// The device's date and time zone.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  static std::chrono::seconds UtcOffset(TimePoint at);  // Local time minus universal time.

  // Takes the clock off the device: it reads `now` and from there moves with the frames.
  static void Set(TimePoint now, std::chrono::seconds utcOffset = {});

 private:
  std::optional<TimePoint> atEngineStart_;
  std::chrono::seconds utcOffset_{};
};

}  // namespace engine
