#pragma once

#include "engine/shapes/polyline.h"
#include "widgets/visualisers/base_audio_sampling.h"
#include "widgets/visualisers/levels.h"
#include "widgets/visualisers/pieces.h"

namespace Corvane::AudioSampling::LineRenderer {

// Bars that stand on a ring and point outwards.
class AudioSamplingLineRendererPillarCircle : public BaseAudioSampling {
 public:
  engine::Ref<engine::Polyline> LineRendererTemplate;
  float CircleRadius = 1;
  float PillarMinDis = 0.05F;  // A bar's length in silence.
  float Mult = 10;
  float MaxDis = 1;  // The most that the sound adds to it.
  float MaxAngle = 360;
  float StartAngle = 0;
  int SampleCount = 24;
  // See Levels::Ease.
  engine::Curve LerpCurve;
  float ignoreDis = 0;

  void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) override;

 private:
  void OnFrame() override;
  bool CanDraw() const { return LineRendererTemplate && SampleCount >= MinSampleCount; }

  Levels levels_;
  Pieces bars_;
};

}  // namespace Corvane::AudioSampling::LineRenderer
