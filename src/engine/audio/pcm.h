#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct PcmFormat {
  std::uint16_t encoding;  // One of SDL's AUDIO_ constants.
  int channels;
  int sampleRate;
};

// The same sound as 16-bit samples with that many channels at that rate. Raises for a format that SDL cannot convert.
std::vector<std::int16_t> ConvertPcm(std::span<const std::byte> bytes, PcmFormat format, int channels, int sampleRate);

}  // namespace engine
