#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// The objects alive in the running engine: nodes, components and every other kind.
std::size_t LiveObjectCount();

// The live subscriptions of the running engine, for finding leaks: how many each object owns, and how many have no
// owner. An object that re-subscribes whenever it is used, without ending what it had, shows here as its count grows,
// while the total also grows for any panel that is used for the first time.
struct EventCensus {
  std::vector<std::pair<Ref<Object>, std::size_t>> owned;
  std::size_t ownerless = 0;
};

EventCensus TakeEventCensus();

}  // namespace engine
