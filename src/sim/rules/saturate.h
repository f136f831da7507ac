#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Numbers come from tables, save files and other players' levels, so sums stop at the ends of int and never wrap.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatedSum(std::int64_t a, std::int64_t b) { return Saturate(a + b); }

constexpr void AddSaturated(int& counter, std::int64_t amount) { counter = SaturatedSum(counter, amount); }
