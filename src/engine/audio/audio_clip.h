#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// A sound, whole and decoded. It is packed as a WAV file.
class AudioClip : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Sound;
  static std::shared_ptr<AudioClip> Decode(const PackedAsset& packed, AssetSource&);

  // The channels are interleaved. Raises for a rate or a channel count that no sound has.
  AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels = 1);

  const std::vector<std::int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::int64_t FrameCount() const { return std::ssize(samples_) / channels_; }  // Samples of each channel.
  double Seconds() const { return static_cast<double>(FrameCount()) / sampleRate_; }

 private:
  std::vector<std::int16_t> samples_;
  int sampleRate_;
  int channels_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
