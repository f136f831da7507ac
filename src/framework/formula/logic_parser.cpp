#include "framework/formula/logic_parser.h"

#include <fmt/format.h>

#include "framework/formula/boolean_parser.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Tools {

LogicParser::LogicParser(std::string logicStr, std::map<int, GetBoolFunc> paramIndexToGetBoolFuncDic)
    : logicStr_(std::move(logicStr)), paramIndexToGetBoolFuncDic_(std::move(paramIndexToGetBoolFuncDic)) {
  for (const auto& [index, holds] : paramIndexToGetBoolFuncDic_) getBoolFuncs_.push_back(holds);
}

bool LogicParser::Parse() const {
  using namespace BooleanLogicExpressionParser;
  std::vector<std::string> values;
  for (const GetBoolFunc& holds : getBoolFuncs_) values.emplace_back(holds() ? "True" : "False");
  std::string text = logicStr_;
  for (std::size_t placeholder = 0; placeholder < values.size(); ++placeholder) {
    text = StringTools::Replace(text, fmt::format("{{{}}}", placeholder), values[placeholder]);
  }
  return Parser(Tokenizer(text).Tokenize()).Parse();
}

}  // namespace Corvane::Tools
