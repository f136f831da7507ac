#pragma once

#include "engine/graphics/texture.h"
#include "widgets/visualisers/base_audio_sampling.h"
#include "widgets/visualisers/levels.h"
#include "widgets/visualisers/pieces.h"

namespace Corvane::AudioSampling::UI {

// A centred row of images that grow up from the bottom edge of its node.
class AudioSamplingUIImagePillar : public BaseAudioSampling {
 public:
  int SampleCount = 16;
  int MoveSampleCount = 0;  // Shifts the bars that many places to the right, round the end.
  engine::SpritePtr PillarSprite;
  float PillarInterval = 0;
  float PillarWidth = 0;
  float Mult = 10;
  float MinHight = 0;
  float MaxHight = 128;
  // See Levels::Ease.
  engine::Curve LerpCurve;
  float IgnoreDis = 0;

  void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) override;
  // The bar of that number, counted from 1; made when there are fewer.
  engine::Node& GetCurrentPillarTrans(int pillarCount);

 private:
  void OnFrame() override;
  bool CanDraw() const { return PillarSprite && SampleCount >= MinSampleCount; }

  Levels levels_;
  Pieces pillars_;
};

}  // namespace Corvane::AudioSampling::UI
