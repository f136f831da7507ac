/*
 * Each new spectrum is reduced to SampleCount means and drawn at once as points at equal angles
 * round the node.
 */
#include "widgets/visualisers/circle.h"

namespace Corvane::AudioSampling::LineRenderer {

void AudioSamplingLineRendererCircle::UpdateAudioSamplingShow(std::span<const float> samples, int startIndex,
                                                              int endIndex) {
  if (!LineRenderer || SampleCount < MinSampleCount) return;
  levels_.Take(samples, startIndex, endIndex, SampleCount, Reduction::Mean);
  // The extra point repeats the first and closes the line: 24 values, 15 degrees apart, take 25
  // points.
  points_.resize(levels_.Latest().size() + 1);
  for (int i = 0; i < SampleCount; ++i) {
    const float radius = CircleRadius + levels_.Latest()[i] * Mult;
    points_[i] = GetNode().WorldPosition() + Direction(360.0F / SampleCount * i + StartAngle) * radius;
  }
  points_.back() = points_.front();
  LineRenderer->SetPoints(points_);
}

}  // namespace Corvane::AudioSampling::LineRenderer
