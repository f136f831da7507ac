#include "framework/formula/expression_parser_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/tools/string_tools.h"

namespace Corvane::Tools::ExpressionParserTools {
namespace {

bool IsSymbol(std::string_view text) { return std::ranges::count(DefaultLogicSymbols, text) > 0; }

// The operands, as views into the formula.
std::vector<std::string_view> SplitOperands(std::string_view formula) {
  std::vector<std::string_view> operands;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= formula.size(); ++i) {
    if (i == formula.size() || IsSymbol(formula.substr(i, 1))) {
      if (i > start) operands.push_back(formula.substr(start, i - start));
      start = i + 1;
    } else if (IsSymbol(formula.substr(start, i + 1 - start))) {
      start = i + 1;
    }
  }
  return operands;
}

}  // namespace

const std::vector<std::string>& DefaultMathParamNames() {
  static const std::vector<std::string> names = [] {
    constexpr std::string_view Letters = "abcdefghijklmnuvwxyz";
    std::vector<std::string> pairs;
    for (const char first : Letters) {
      for (const char second : Letters) pairs.push_back({first, second});
    }
    return pairs;
  }();
  return names;
}

LogicParser LogicFormulaParse(std::string_view formulaStr,
                              const std::function<LogicParser::GetBoolFunc(const std::string&)>& getGetBooleanFunc) {
  const std::vector<std::string_view> operands = SplitOperands(formulaStr);
  std::string logicStr(formulaStr);
  std::map<int, LogicParser::GetBoolFunc> getters;
  for (int number = static_cast<int>(operands.size()) - 1; number >= 0; --number) {
    const std::string_view operand = operands[number];
    logicStr.replace(operand.data() - formulaStr.data(), operand.size(), fmt::format("{{{}}}", number));
    getters[number] = getGetBooleanFunc(std::string(operand));
  }
  return LogicParser(std::move(logicStr), std::move(getters));
}

MathParser MathFormulaParse(std::string formulaStr, const std::vector<std::string>& specialAltses,
                            const std::function<MathParser::GetValueFunc(const std::string&)>& getGetValueFunc) {
  MathParser::Arguments arguments;
  for (const std::string& alias : specialAltses) {
    if (alias.empty() || formulaStr.find(alias) == std::string::npos) continue;
    const std::string& name = DefaultMathParamNames().at(arguments.size());
    formulaStr = StringTools::Replace(formulaStr, alias, name);
    arguments[name] = getGetValueFunc(alias);
  }
  return MathParser(formulaStr, arguments);
}

}  // namespace Corvane::Tools::ExpressionParserTools
