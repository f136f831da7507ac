#pragma once

#include "engine/shapes/polyline.h"
#include "widgets/visualisers/base_audio_sampling.h"
#include "widgets/visualisers/levels.h"

namespace Corvane::AudioSampling::LineRenderer {

// One closed line whose radius follows the spectrum, without easing. It always lies around its node.
class AudioSamplingLineRendererCircle : public BaseAudioSampling {
 public:
  engine::Ref<engine::Polyline> LineRenderer;
  float CircleRadius = 1;
  float Mult = 10;
  float StartAngle = 0;
  int SampleCount = 24;

  void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) override;

 private:
  Levels levels_;
  std::vector<engine::Vec3> points_;
};

}  // namespace Corvane::AudioSampling::LineRenderer
