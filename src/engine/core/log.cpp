#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/call_stack.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

struct LogChannel {
  Event<const LogMessage&> onLog;
  bool firing = false;  // A listener that logs must not be called for its own line.
};

void Print(const LogMessage& message) {
  constexpr std::array Labels{"info", "warning", "error", "exception"};
  std::fputs(fmt::format("[{}] {}\n", Labels[static_cast<int>(message.level)], message.text).c_str(), stderr);
}

// Where a line was logged from, innermost first, leaving out the logging itself. Only the file names are kept: the
// text may go to a server, and where the game was built is nobody's business.
[[gnu::noinline]] std::string CallStack() {
  constexpr std::size_t Skipped = 2;  // This function and Log.
  constexpr std::size_t MaxFrames = 32;
  std::string text;
  for (const CallFrame& frame : CallFrames(Skipped, MaxFrames)) {
    const std::string file = std::filesystem::path(frame.file).filename();
    text += file.empty() ? fmt::format("{}\n", frame.name) : fmt::format("{} ({}:{})\n", frame.name, file, frame.line);
  }
  return text;
}

}  // namespace

Event<const LogMessage&>& OnLog() { return Slot<LogChannel>().onLog; }

void Log(LogLevel level, std::string text) {
  LogMessage message{.level = level, .text = std::move(text)};
  if (!Engine::IsRunning()) return Print(message);

  const auto& printFrom = Engine::Current().Options().printLogFrom;
  if (printFrom && level >= *printFrom) Print(message);

  LogChannel& channel = Slot<LogChannel>();
  if (std::exchange(channel.firing, true)) return;
  // Finding the names costs more than a line of information or a warning is worth.
  if (level >= LogLevel::Error) message.stackTrace = CallStack();
  channel.onLog(message);
  channel.firing = false;
}

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, error.what());
  } catch (...) {
    Log(LogLevel::Exception, "unknown exception");
  }
}

}  // namespace engine
