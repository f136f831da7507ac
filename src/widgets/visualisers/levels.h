#pragma once

#include <span>
#include <vector>

#include "engine/animation/curve.h"

namespace Corvane::AudioSampling {

inline constexpr int MinSampleCount = 2;  // With fewer values a view draws nothing.

// How a value is taken from its group of bins. Neighbouring groups share the bin between them.
enum class Reduction { Mean, LastBin };

// The few values that a view makes of a spectrum: the latest ones, and the shown ones that ease towards them.
class Levels {
 public:
  // Makes `count` latest values of the bins from `startIndex` to `endIndex`. Raises unless `samples` has those bins.
  void Take(std::span<const float> samples, int startIndex, int endIndex, int count, Reduction reduction);
  // Moves each latest value that many places up, round the end.
  void Rotate(int places);
  // One frame. The curve gives, for a value's distance, the part of it to go; one below `ignoreDistance` stays.
  void Ease(const engine::Curve& lerpCurve, float ignoreDistance);

  // What to multiply the shown values by: `mult`, or less so that the largest just reaches `limit`.
  float Gain(float mult, float limit) const;

  const std::vector<float>& Latest() const { return latest_; }
  const std::vector<float>& Shown() const { return shown_; }
  int Count() const { return static_cast<int>(latest_.size()); }

 private:
  std::vector<float> latest_;
  std::vector<float> shown_;
};

}  // namespace Corvane::AudioSampling
