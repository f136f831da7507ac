#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/logic_parser.h"
#include "framework/formula/math_parser.h"

// Turns formulas whose operands are the caller's own texts into parsers that can be evaluated again and again.
namespace Corvane::Tools::ExpressionParserTools {

inline constexpr std::array<std::string_view, 7> DefaultLogicSymbols = {"(", ")", " and ", " or ", "&", "|", "!"};

// "aa", "ab", ... "zz": the 400 names that stand in for aliases.
const std::vector<std::string>& DefaultMathParamNames();

// Cuts the formula at its symbols and asks for a getter for each operand, from the last to the first. An operand keeps
// its spaces, and " and " and " or " count only directly after another symbol: "(a) and (b)", not "a and b".
LogicParser LogicFormulaParse(std::string_view formulaStr,
                              const std::function<LogicParser::GetBoolFunc(const std::string&)>& getGetBooleanFunc);

// Binds each alias that occurs in the formula to its getter. More than 400 of them raise std::out_of_range.
MathParser MathFormulaParse(std::string formulaStr, const std::vector<std::string>& specialAltses = {},
                            const std::function<MathParser::GetValueFunc(const std::string&)>& getGetValueFunc = {});

}  // namespace Corvane::Tools::ExpressionParserTools
