#pragma once

#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace Corvane::AudioSampling {

// A view of a spectrum. It takes the spectrum of a source, picks a range of frequencies and hands it to the subclass.
//
// The ring views lie in the plane of their node's right and forward axes; to be seen, the node's up axis must point
// at the camera.
class BaseAudioSampling : public engine::Component {
 public:
  engine::SpectrumWindow FFTWindow = engine::SpectrumWindow::Rectangular;
  std::optional<engine::Vec3> CircelCenter;  // In the world. Without it, rings lie around the node.
  bool Reversal = false;                     // The lowest frequency comes last.

  // `frequency` is the clip's sample rate. Raises unless 2^samplePower is a size that a spectrum can have.
  void SetCurrentSampling(engine::AudioSource& audioSource, int samplePower, int frequency, int startHz, int endHz);
  void InitSampling();  // Shows silence.

  // Both indexes are included.
  virtual void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) = 0;

  engine::Vec3 RingCenter() const;

 protected:
  // The node's right axis, turned about its up axis.
  engine::Vec3 Direction(float degrees) const;

 private:
  using Buffers = std::unordered_map<engine::Ref<engine::AudioSource>, std::vector<float>>;
  std::map<int, Buffers> currentSamplingDic_;  // By power.
};

}  // namespace Corvane::AudioSampling
