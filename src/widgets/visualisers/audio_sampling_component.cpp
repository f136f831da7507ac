/*
 * In each frame with a playing source, the view on the same node is given that source, the clip's
 * sample rate and the range to show; otherwise it is left alone.
 */
#include "widgets/visualisers/audio_sampling_component.h"

#include "engine/scene/node.h"

namespace Corvane::AudioSampling {

void AudioSamplingComponent::OnCreate() { audioSampling_ = GetNode().Get<BaseAudioSampling>(); }

void AudioSamplingComponent::OnFrame() {
  if (!AudioSource || !audioSampling_ || !AudioSource->IsPlaying() || !AudioSource->clip) return;
  audioSampling_->SetCurrentSampling(*AudioSource, SamplePower, AudioSource->clip->SampleRate(), AudioStartSampling,
                                     AudioEndSampling);
}

}  // namespace Corvane::AudioSampling
