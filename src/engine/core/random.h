#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

// A stream of random numbers that is the same on every machine for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : bits_(seed) {}

  // A stream of its own, seeded from the engine's seed and `name`. Looks (particles, blinking) draw from such streams,
  // so that they never change how a seeded game plays.
  static Random Named(std::string_view name);
  // The engine's general generator.
  static Random& Shared();

  int Int(int min, int maxExclusive);  // `min` when the range is empty.
  float Float(float min, float max);   // Both ends included.

 private:
  std::mt19937_64 bits_;
};

}  // namespace engine
