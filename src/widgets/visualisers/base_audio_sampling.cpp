/*
 * SetCurrentSampling reads a source's spectrum into a buffer kept for that source and power, turns
 * a range in hertz into bin indexes and hands both to the subclass's UpdateAudioSamplingShow.
 * InitSampling sends a single zero the same way.
 */
#include "widgets/visualisers/base_audio_sampling.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"
#include "framework/tools/list_tools.h"

namespace Corvane::AudioSampling {

using namespace engine;

void BaseAudioSampling::SetCurrentSampling(AudioSource& audioSource, int samplePower, int frequency, int startHz,
                                           int endHz) {
  const int size = TruncateToInt(std::exp2(samplePower));
  if (size < MinSpectrumSize || size > MaxSpectrumSize) {
    throw std::invalid_argument(fmt::format("a spectrum cannot have 2^{} bins", samplePower));
  }
  std::vector<float>& buffer = currentSamplingDic_[samplePower][audioSource];
  buffer.resize(size);
  audioSource.GetSpectrum(buffer, 0, FFTWindow);

  // A rate of 0 counts as 1, which keeps the divisor below above zero.
  const double binWidth = static_cast<double>(std::max(frequency, 1)) / size;
  const auto binOf = [&](int hertz) {
    return std::clamp(TruncateToInt(std::nearbyint(hertz / binWidth)), 0, size - 1);
  };
  // An end below the start is raised to it, so the range runs forwards and holds at least one bin.
  const int startIndex = binOf(startHz), endIndex = binOf(std::max(endHz, startHz));
  // Only the chosen range is turned round, in place; the next call fills the buffer again.
  if (Reversal) Tools::ListTools::Reversal(buffer, startIndex, endIndex);
  UpdateAudioSamplingShow(buffer, startIndex, endIndex);
}

void BaseAudioSampling::InitSampling() {
  static constexpr std::array DefaultSamples{0.0F};
  UpdateAudioSamplingShow(DefaultSamples, 0, 0);
}

Vec3 BaseAudioSampling::RingCenter() const { return CircelCenter.value_or(GetNode().WorldPosition()); }

Vec3 BaseAudioSampling::Direction(float degrees) const {
  return glm::normalize(GetNode().WorldRotation() * FromEuler({0, degrees, 0}) * Vec3(1, 0, 0));
}

}  // namespace Corvane::AudioSampling
