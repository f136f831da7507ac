/*
 * Walks the native stack with Boost.Stacktrace and copies its frames into CallFrames.
 */
#include "engine/core/call_stack.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#include <boost/stacktrace.hpp>

namespace engine {

// Inlined, it would have no frame of its own, and `Own` could drop a caller's.
[[gnu::noinline]] std::vector<CallFrame> CallFrames(std::size_t skipped, std::size_t max) {
  constexpr std::size_t Own = 1;  // This function.
  std::vector<CallFrame> frames;
  for (const boost::stacktrace::frame& native : boost::stacktrace::stacktrace(skipped + Own, max)) {
    frames.push_back({native.name(), native.source_file(), static_cast<int>(native.source_line())});
  }
  return frames;
}

}  // namespace engine
