/*
 * Holds the shared generator and the weighted draw behind GetRandomKey.
 */
#include "framework/tools/dictionary_tools.h"

#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "engine/core/engine.h"

namespace Corvane::Tools::DictionaryTools {
namespace {

struct Generator {
  engine::Random random = engine::Random::Named("DictionaryTools");
};

}  // namespace

engine::Random& DefaultRandom() { return engine::Slot<Generator>().random; }

std::optional<std::size_t> detail::DrawWeighted(std::span<const int> weights, engine::Random& random) {
  // Summed in 64 bits, so that large weights reach the range check without wrapping.
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  if (total < 0 || !std::in_range<int>(total)) throw std::out_of_range("the total weight is out of range");
  const int drawn = random.Int(0, static_cast<int>(total));
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // Weights 2, 0, 3 give draws 0 to 4: 0 and 1 pick the first, 2 to 4 the third, and the zero
    // weight is never picked.
    if (sum > drawn) return i;
  }
  return std::nullopt;
}

}  // namespace Corvane::Tools::DictionaryTools
