#pragma once

#include <cstdint>

namespace bench {

// How many times the program has asked for heap memory so far, on any thread. The benchmark program replaces the
// global allocation functions to count them; nothing else in it changes.
std::uint64_t Allocations();

}  // namespace bench
