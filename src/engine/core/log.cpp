#include "engine/core/log.h"

#include <array>
#include <cstdio>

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

}  // namespace

Event<const LogMessage&>& OnLog() { return Slot<LogChannel>().onLog; }

void Log(LogLevel level, std::string text) {
  const LogMessage message{.level = level, .text = std::move(text)};
  if (!Engine::IsRunning()) return Print(message);

  const auto& printFrom = Engine::Current().Options().printLogFrom;
  if (printFrom && level >= *printFrom) Print(message);

  LogChannel& channel = Slot<LogChannel>();
  if (std::exchange(channel.firing, true)) return;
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
