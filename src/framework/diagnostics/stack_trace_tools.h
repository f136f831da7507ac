#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tools::StackTraceTools {

struct StackFrame {
  struct Parameter {
    std::string name;
    std::string type;
  };

  // Takes apart a signature such as "Game::Run(int, bool) const". It has no parameter names; they become arg0, arg1...
  static StackFrame FromSignature(std::string_view signature);

  std::string file;  // With the line, known only in builds that have debugging information.
  int line = 0;
  std::string type;  // The class or namespace.
  std::string method;
  std::vector<Parameter> parameters;
};

using StackTrace = std::vector<StackFrame>;

// The caller's stack, innermost frame first. Slow: for errors only.
StackTrace Capture();

// One line for each frame.
std::string GetStackMsg(const StackTrace& stackTrace);

}  // namespace Corvane::Tools::StackTraceTools
