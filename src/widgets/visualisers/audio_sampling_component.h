#pragma once

#include "widgets/visualisers/base_audio_sampling.h"

namespace Corvane::AudioSampling {

// Feeds the view on its node with the spectrum of a source, in every frame in which that plays its clip.
class AudioSamplingComponent : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> AudioSource;
  int SamplePower = 10;  // The spectrum has 2^SamplePower bins.
  // In hertz.
  int AudioStartSampling = 0;
  int AudioEndSampling = 1024;

 private:
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<BaseAudioSampling> audioSampling_;
};

}  // namespace Corvane::AudioSampling
