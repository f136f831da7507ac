#pragma once

#include <span>

namespace engine {

// How a stretch of sound is faded in and out before it is analysed. The later kinds leak less into far bins and make
// wider peaks.
enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hann, Blackman, BlackmanHarris };

inline constexpr int MinSpectrumSize = 64;
inline constexpr int MaxSpectrumSize = 8192;

// Replaces n samples by the strengths of their frequencies: bin k lies at k / n of the sample rate, and a sine that
// fills the range from -1 to 1 reads 1. Samples hold nothing above half their rate, so the bins beyond n / 2 are 0.
// Raises unless n is a power of two between the two sizes above.
void TurnIntoSpectrum(std::span<float> samples, SpectrumWindow window);

}  // namespace engine
