#include "engine/core/random.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct RunSeed {
  std::uint64_t value = Engine::Current().Options().seed.value_or(std::random_device()());
};

struct SharedRandom {
  Random random = Random::Named("shared");
};

}  // namespace

Random Random::Named(std::string_view name) {
  constexpr std::uint64_t FnvPrime = 0x100000001b3;
  std::uint64_t seed = Slot<RunSeed>().value;
  for (const char letter : name) seed = (seed ^ static_cast<unsigned char>(letter)) * FnvPrime;
  return Random(seed);
}

Random& Random::Shared() { return Slot<SharedRandom>().random; }

int Random::Int(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // With 64 bits drawn for at most 32, the remainder's bias is far below anything observable.
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(bits_() % span));
}

float Random::Float(float min, float max) {
  constexpr std::uint64_t Steps = (1U << 24) - 1;  // Every value that a float holds exactly.
  return std::lerp(min, max, static_cast<float>(bits_() & Steps) / Steps);
}

}  // namespace engine
