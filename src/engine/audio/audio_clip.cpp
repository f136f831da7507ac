#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/audio/pcm.h"

namespace engine {
namespace {

constexpr int MinSampleRate = 1000;
constexpr int MaxSampleRate = 384000;
constexpr int MaxChannels = 8;

void CheckFormat(int sampleRate, int channels) {
  if (sampleRate < MinSampleRate || sampleRate > MaxSampleRate || channels < 1 || channels > MaxChannels) {
    throw std::invalid_argument("the sound has an impossible sample rate or channel count");
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const PackedAsset& packed, AssetSource&) {
  if (!std::in_range<int>(packed.bytes.size())) throw std::runtime_error("the sound is too long");
  SDL_RWops* file = SDL_RWFromConstMem(packed.bytes.data(), static_cast<int>(packed.bytes.size()));
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &data, &size)) throw std::runtime_error(SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

  CheckFormat(format.freq, format.channels);
  return std::make_shared<AudioClip>(
      ConvertPcm(std::as_bytes(std::span(data, size)), {format.format, format.channels, format.freq}, format.channels,
                 format.freq),
      format.freq, format.channels);
}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels)
    : samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels) {
  CheckFormat(sampleRate, channels);
  samples_.resize(FrameCount() * channels);
}

}  // namespace engine
