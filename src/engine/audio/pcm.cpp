/*
 * Turns raw PCM bytes into 16-bit samples, copying those already in the wanted format and sending
 * the rest through an SDL audio stream.
 */
#include "engine/audio/pcm.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

std::vector<std::int16_t> ConvertPcm(std::span<const std::byte> bytes, PcmFormat format, int channels, int sampleRate) {
  if (bytes.empty()) return {};
  if (format.encoding == AUDIO_S16SYS && format.channels == channels && format.sampleRate == sampleRate) {
    // An odd last byte is dropped: 7 bytes give 3 samples, and only 6 bytes are copied.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::ranges::copy(bytes.first(std::span(samples).size_bytes()), std::as_writable_bytes(std::span(samples)).begin());
    return samples;
  }
  if (!std::in_range<int>(bytes.size())) throw std::runtime_error("the sound is too long");
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(format.encoding, format.channels, format.sampleRate, AUDIO_S16SYS, channels, sampleRate),
      SDL_FreeAudioStream);
  // The flush tells the stream that no more input comes; without it, the samples it holds back for
  // resampling would be missing from the size read below.
  if (!stream || SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size())) < 0 ||
      SDL_AudioStreamFlush(stream.get()) < 0) {
    throw std::runtime_error(SDL_GetError());
  }
  const int size = SDL_AudioStreamAvailable(stream.get());
  std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
  SDL_AudioStreamGet(stream.get(), samples.data(), size);
  return samples;
}

}  // namespace engine
