/*
 * Keeps the one generator that the list helpers share by default, and their bounds check.
 */
#include "framework/tools/list_tools.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/engine.h"

namespace Corvane::Tools::ListTools {
namespace {

struct Generator {
  engine::Random random = engine::Random::Named("ListTools");
};

}  // namespace

engine::Random& DefaultRandom() { return engine::Slot<Generator>().random; }

void CheckIndex(int index, std::size_t count) {
  // An empty list rejects index 0 too, since 0 >= 0.
  if (index < 0 || std::cmp_greater_equal(index, count)) {
    throw std::out_of_range(fmt::format("index {} lies outside a list of {}", index, count));
  }
}

}  // namespace Corvane::Tools::ListTools
