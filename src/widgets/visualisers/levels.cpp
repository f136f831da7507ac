/*
 * Turns a range of spectrum bins into a few values and eases a second, shown set towards them.
 * Gain reads only the shown values, so it belongs after Ease.
 */
#include "widgets/visualisers/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Corvane::AudioSampling {

using namespace engine;

void Levels::Take(std::span<const float> samples, int startIndex, int endIndex, int count, Reduction reduction) {
  if (startIndex < 0 || endIndex < startIndex || endIndex >= std::ssize(samples)) {
    throw std::out_of_range("the range lies outside the spectrum");
  }
  const auto bins = samples.begin() + startIndex;
  const int width = endIndex - startIndex + 1;
  const float binsEach = static_cast<float>(width) / static_cast<float>(count);
  latest_.resize(count);
  // Eight bins for four values give the groups 0, 0 to 2, 2 to 4 and 4 to 6; LastBin takes bins 0,
  // 2, 4 and 6.
  for (int i = 0, first = 0; i < count; ++i) {
    const int last = std::min(TruncateToInt(binsEach * static_cast<float>(i)), width - 1);
    if (reduction == Reduction::LastBin) first = last;
    latest_[i] = std::accumulate(bins + first, bins + last + 1, 0.0F) / static_cast<float>(last - first + 1);
    first = last;
  }
}

void Levels::Rotate(int places) {
  if (places > 0 && !latest_.empty()) std::ranges::rotate(latest_, latest_.end() - places % Count());
}

void Levels::Ease(const Curve& lerpCurve, float ignoreDistance) {
  // Values added here start at 0 and ease from there.
  shown_.resize(latest_.size());
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const float distance = std::abs(latest_[i] - shown_[i]);
    if (distance >= ignoreDistance) shown_[i] = Lerp(shown_[i], latest_[i], lerpCurve.Evaluate(distance));
  }
}

float Levels::Gain(float mult, float limit) const {
  const float peak = shown_.empty() ? 0 : std::ranges::max(shown_) * mult;
  // With a largest value of 0.5, mult 10 and limit 1 the peak is 5, so the gain is 2.
  return peak > limit && peak != 0 ? mult * (limit / peak) : mult;
}

}  // namespace Corvane::AudioSampling
