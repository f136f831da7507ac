#include "framework/formula/math_parser.h"

#include <muParser.h>

#include <deque>
#include <limits>
#include <optional>

#include "framework/tools/string_tools.h"

namespace Corvane::Tools {

struct MathParser::Expression {
  struct Argument {
    GetValueFunc getValue;
    double value = 0;
  };

  std::deque<Argument> arguments;  // The evaluator keeps the addresses of the values.
  std::optional<mu::Parser> evaluator;
  double constant = std::numeric_limits<double>::quiet_NaN();  // The answer without an evaluator.
};

MathParser::MathParser(const std::string& formulaStr, const Arguments& paramToGetValueFuncDic)
    : expression_(std::make_shared<Expression>()) {
  for (const auto& [name, getValue] : paramToGetValueFuncDic) expression_->arguments.push_back({getValue});

  // Most event weights are one number, and setting up an evaluator costs a thousand times as much as reading it.
  if (const auto number = StringTools::TryParse<double>(formulaStr)) {
    expression_->constant = *number;
    return;
  }
  try {
    mu::Parser& evaluator = expression_->evaluator.emplace();
    auto argument = expression_->arguments.begin();
    for (const auto& [name, getValue] : paramToGetValueFuncDic) evaluator.DefineVar(name, &argument++->value);
    evaluator.SetExpr(formulaStr);
  } catch (const mu::ParserError&) {
    expression_->evaluator.reset();
  }
}

double MathParser::Calculate() const {
  for (auto& argument : expression_->arguments) argument.value = argument.getValue();
  try {
    if (expression_->evaluator) return expression_->evaluator->Eval();
  } catch (const mu::ParserError&) {
    expression_->evaluator.reset();
  }
  return expression_->constant;
}

}  // namespace Corvane::Tools
