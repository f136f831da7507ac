/*
 * Turns packed sound files into clips of 16-bit samples. Decode first tries ReadPlainWav, which
 * finds the samples inside the packed bytes without copying them; whatever that declines goes to
 * SDL and ConvertPcm. Both ways check the format before making the samples and end in the
 * constructor, which checks it again for clips made directly.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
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

// Reads little-endian, from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, or 44100.
// The caller makes sure that the bytes are there, and that size is at most 4.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t number = 0;
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

struct PlainWav {
  int sampleRate;
  int channels;
  std::string_view data;
};

// Our own sounds are plain 16-bit WAV files, whose samples can be taken as they lie; decoding them with SDL would hold
// a third copy of a long sound for a moment, beside the packed bytes and the clip. Nothing for any other file, which
// SDL then reads and judges as before.
std::optional<PlainWav> ReadPlainWav(std::string_view bytes) {
  constexpr std::size_t Header = 12, ChunkHeader = 8, FormatSize = 16;
  constexpr std::uint32_t Pcm = 1, SampleBits = 16;
  if (std::endian::native != std::endian::little || bytes.size() < Header || !bytes.starts_with("RIFF") ||
      bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<PlainWav> found;
  for (std::size_t at = Header; at + ChunkHeader <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = ReadNumber(bytes, at + 4, 4);
    const std::size_t body = at + ChunkHeader;
    // Subtracting keeps the test free of overflow, as the loop condition has shown that body is
    // within the bytes.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      if (size < FormatSize || ReadNumber(bytes, body, 2) != Pcm || ReadNumber(bytes, body + 14, 2) != SampleBits) {
        return std::nullopt;
      }
      // A rate too large for int turns negative here, and CheckFormat then refuses it.
      found =
          PlainWav{static_cast<int>(ReadNumber(bytes, body + 4, 4)), static_cast<int>(ReadNumber(bytes, body + 2, 2))};
    } else if (id == "data") {
      if (!found) return std::nullopt;
      found->data = bytes.substr(body, size);
      return found;
    }
    // Chunks are padded to an even length: a body at 20 with 5 bytes puts the next chunk at 26.
    at = body + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const PackedAsset& packed, AssetSource&) {
  // SDL takes the length as an int.
  if (!std::in_range<int>(packed.bytes.size())) throw std::runtime_error("the sound is too long");
  if (const std::optional<PlainWav> plain = ReadPlainWav(packed.bytes)) {
    CheckFormat(plain->sampleRate, plain->channels);
    // The division drops an odd last byte: 7 bytes give 3 samples, and 6 bytes are copied.
    std::vector<std::int16_t> samples(plain->data.size() / sizeof(std::int16_t));
    // The data may start at any address within the packed bytes, so it is copied rather than read
    // through an int16_t pointer.
    std::memcpy(samples.data(), plain->data.data(), std::span(samples).size_bytes());
    return std::make_shared<AudioClip>(std::move(samples), plain->sampleRate, plain->channels);
  }
  SDL_RWops* file = SDL_RWFromConstMem(packed.bytes.data(), static_cast<int>(packed.bytes.size()));
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!file || !SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &data, &size)) throw std::runtime_error(SDL_GetError());
  // Owned at once, so that a throw from the check or the conversion still frees SDL's buffer.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

  CheckFormat(format.freq, format.channels);
  // Channels and rate are the same on both sides, so only the sample format is converted.
  return std::make_shared<AudioClip>(
      ConvertPcm(std::as_bytes(std::span(data, size)), {format.format, format.channels, format.freq}, format.channels,
                 format.freq),
      format.freq, format.channels);
}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels)
    : samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels) {
  CheckFormat(sampleRate, channels);
  // Leaves exactly FrameCount() whole frames, with one sample for each channel.
  samples_.resize(FrameCount() * channels);
}

}  // namespace engine
