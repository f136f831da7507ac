/*
 * Builds a clip of 16-bit samples from a sine whose peak is half of full scale.
 */
#include "support/sounds.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace test {

engine::AudioClipPtr Tone(std::string name, double hertz, double seconds) {
  constexpr double Peak = ToneLoudness * std::numeric_limits<std::int16_t>::max();
  // Fractions of a sample are cut off; half a second gives 22050 samples, and zero seconds an
  // empty clip.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * ToneSampleRate));
  for (int i = 0; i < std::ssize(samples); ++i) {
    samples[i] = static_cast<std::int16_t>(Peak * std::sin(2 * std::numbers::pi * hertz * i / ToneSampleRate));
  }
  auto clip = std::make_shared<engine::AudioClip>(std::move(samples), ToneSampleRate);
  clip->name = std::move(name);
  return clip;
}

}  // namespace test
