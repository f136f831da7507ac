#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// One call on the stack. The file and line are empty and 0 where the program carries no debug information for it.
struct CallFrame {
  std::string name;  // The function's signature.
  std::string file;  // As the compiler saw it, with its folders.
  int line = 0;
};

// The calls that led to the caller, innermost first: `skipped` of them are left out above the caller's own frame,
// and at most `max` are given.
std::vector<CallFrame> CallFrames(std::size_t skipped, std::size_t max);

}  // namespace engine
