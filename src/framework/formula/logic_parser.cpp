#include "framework/formula/logic_parser.h"

#include <fmt/format.h>

#include "framework/formula/boolean_parser.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Tools {

bool LogicParser::Parse() const {
  using namespace BooleanLogicExpressionParser;
  std::string text = logicStr_;
  int placeholder = 0;
  for (const auto& [index, holds] : getBoolFuncs_) {
    text = StringTools::Replace(text, fmt::format("{{{}}}", placeholder++), holds() ? "True" : "False");
  }
  return Parser(Tokenizer(text).Tokenize()).Parse();
}

}  // namespace Corvane::Tools
