#include "framework/diagnostics/stack_trace_tools.h"

#include <fmt/format.h>

#include "engine/core/call_stack.h"

namespace Corvane::Tools::StackTraceTools {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::size_t MaxFrames = 64;

// The last occurrence of `mark` that no brackets enclose.
std::size_t FindLastOutsideBrackets(std::string_view text, std::string_view mark) {
  int depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (depth == 0 && text.substr(i).starts_with(mark)) return i;
    if (text[i] == ')' || text[i] == '>' || text[i] == '}') ++depth;
    if (text[i] == '(' || text[i] == '<' || text[i] == '{') --depth;
  }
  return None;
}

std::vector<StackFrame::Parameter> SplitParameters(std::string_view list) {
  constexpr std::string_view Separator = ", ";
  std::vector<StackFrame::Parameter> parameters;
  while (!list.empty()) {
    const std::size_t cut = FindLastOutsideBrackets(list, Separator);
    parameters.insert(parameters.begin(), {.type = std::string(list.substr(cut == None ? 0 : cut + Separator.size()))});
    list = list.substr(0, cut == None ? 0 : cut);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) parameters[i].name = fmt::format("arg{}", i);
  return parameters;
}

}  // namespace

StackFrame StackFrame::FromSignature(std::string_view signature) {
  StackFrame frame;
  std::string_view name = signature;
  if (const std::size_t close = signature.rfind(')'); close != None) {
    const std::size_t open = FindLastOutsideBrackets(signature.substr(0, close), "(");
    if (open != None && open > 0) {
      frame.parameters = SplitParameters(signature.substr(open + 1, close - open - 1));
      name = signature.substr(0, open);
    }
  }
  const std::size_t scope = FindLastOutsideBrackets(name, "::");
  if (scope != None) frame.type = name.substr(0, scope);
  frame.method = name.substr(scope == None ? 0 : scope + 2);
  return frame;
}

[[gnu::noinline]] StackTrace Capture() {
  constexpr std::size_t Skipped = 1;  // This function.
  StackTrace trace;
  for (const engine::CallFrame& call : engine::CallFrames(Skipped, MaxFrames)) {
    StackFrame& frame = trace.emplace_back(StackFrame::FromSignature(call.name));
    frame.file = call.file;
    frame.line = call.line;
  }
  return trace;
}

std::string GetStackMsg(const StackTrace& stackTrace) {
  std::string text;
  for (const StackFrame& frame : stackTrace) {
    std::vector<std::string> parameters;
    for (const auto& [name, type] : frame.parameters) parameters.push_back(fmt::format("{}[{}]", name, type));
    text += fmt::format("File:{0},Line:{1}  {2}.{3}", frame.file, frame.line, frame.type, frame.method);
    text += parameters.empty() ? "()\r\n" : fmt::format(" ({}) \r\n", fmt::join(parameters, ", "));
  }
  return text;
}

}  // namespace Corvane::Tools::StackTraceTools
