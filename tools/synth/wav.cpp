/*
 * Packs samples into a RIFF file held in a string, building the inner chunks first because the
 * size of the outer one counts them.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace synth {
namespace {

// Lowest byte first.
template <typename Integer>
void Append(std::string& bytes, Integer value) {
  for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// RIFF wants a pad byte after a body of odd size; none is needed here, as both inner bodies have
// an even size.
std::string Chunk(const std::string& tag, const std::string& body) {
  std::string bytes = tag;
  Append(bytes, static_cast<uint32_t>(body.size()));
  return bytes + body;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
  constexpr uint16_t PlainPcm = 1;
  constexpr uint16_t Channels = 1;
  constexpr uint16_t BytesPerSample = sizeof(int16_t);
  constexpr float FullScale = std::numeric_limits<int16_t>::max();

  std::string format;
  Append(format, PlainPcm);
  Append(format, Channels);
  Append<uint32_t>(format, SampleRate);
  Append<uint32_t>(format, SampleRate * BytesPerSample);
  Append(format, BytesPerSample);
  Append<uint16_t>(format, 8 * BytesPerSample);

  std::string data;
  for (const float sample : samples) {
    // Clamping comes first, since a louder sample would not fit 16 bits. Both ends are symmetric:
    // 1 becomes 32767 and -1 becomes -32767.
    Append(data, static_cast<int16_t>(std::lround(FullScale * std::clamp(sample, -1.0f, 1.0f))));
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace synth
