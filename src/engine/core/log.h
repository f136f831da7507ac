#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string stackTrace;  // Of an error or an exception, one call a line, innermost first; otherwise empty.
};

// Fires for every line logged while an engine runs. Main thread only.
Event<const LogMessage&>& OnLog();

void Log(LogLevel level, std::string text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception being handled; call it inside a catch block.
void LogCurrentException();

// Runs game code on the engine's behalf: a failure is logged and the frame goes on.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace engine
