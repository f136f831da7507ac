/*
 * Replaces samples by the magnitudes of their frequencies, using kiss_fftr. TurnIntoSpectrum
 * checks the size, then finds or makes the Analyser for that size and window in an engine slot, so
 * it needs a running engine. The Analyser weights the samples, transforms them and writes the
 * scaled result over them.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// `at` runs from 0 to 1 across the samples.
double WindowHeight(SpectrumWindow window, double at) {
  const auto wave = [at](int turns) { return std::cos(2 * std::numbers::pi * turns * at); };
  switch (window) {
    case SpectrumWindow::Rectangular: break;
    // At 0.25 this gives 0.5, and at the middle 1.
    case SpectrumWindow::Triangle: return 1 - std::abs(2 * at - 1);
    case SpectrumWindow::Hamming: return 0.54 - 0.46 * wave(1);
    case SpectrumWindow::Hann: return 0.5 - 0.5 * wave(1);
    case SpectrumWindow::Blackman: return 0.42 - 0.5 * wave(1) + 0.08 * wave(2);
    case SpectrumWindow::BlackmanHarris: return 0.35875 - 0.48829 * wave(1) + 0.14128 * wave(2) - 0.01168 * wave(3);
  }
  return 1;
}

// The tables and the scratch memory for one size and window.
class Analyser {
 public:
  // A real transform of n samples yields n / 2 + 1 bins: 33 for 64.
  Analyser(int size, SpectrumWindow window) : heights_(size), bins_(size / 2 + 1) {
    std::size_t planSize = 0;
    // Without memory, this call only reports the size needed; the second call builds the plan
    // inside `planMemory_`, which therefore owns it.
    kiss_fftr_alloc(size, /*inverse_fft=*/0, nullptr, &planSize);
    planMemory_.resize(planSize);
    plan_ = kiss_fftr_alloc(size, /*inverse_fft=*/0, planMemory_.data(), &planSize);
    for (int i = 0; i < size; ++i) heights_[i] = static_cast<float>(WindowHeight(window, 1.0 * i / size));
    // A full-scale sine peaks at half the sum of the heights. For 64 rectangular samples that is
    // 32, and the gain of 2 / 64 brings it to 1.
    gain_ = 2 / std::accumulate(heights_.begin(), heights_.end(), 0.0F);
  }
  // A copied plan would still point into the other's memory.
  Analyser(const Analyser&) = delete;

  void Analyse(std::span<float> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= heights_[i];
    kiss_fftr(plan_, samples.data(), bins_.data());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = i < bins_.size() ? std::hypot(bins_[i].r, bins_[i].i) * gain_ : 0;
    }
  }

 private:
  std::vector<std::byte> planMemory_;
  kiss_fftr_cfg plan_;
  std::vector<float> heights_;
  std::vector<kiss_fft_cpx> bins_;
  float gain_;
};

using Analysers = std::map<std::pair<int, SpectrumWindow>, Analyser>;

}  // namespace

void TurnIntoSpectrum(std::span<float> samples, SpectrumWindow window) {
  if (!std::has_single_bit(samples.size()) || samples.size() < MinSpectrumSize || samples.size() > MaxSpectrumSize) {
    throw std::invalid_argument(fmt::format("a spectrum cannot have {} bins", samples.size()));
  }
  const int size = static_cast<int>(samples.size());
  Slot<Analysers>().try_emplace({size, window}, size, window).first->second.Analyse(samples);
}

}  // namespace engine
