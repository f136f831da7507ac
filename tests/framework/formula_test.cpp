/*
 * Checks the parsers for boolean and for arithmetic formulas. Boolean text goes through the
 * tokenizer to a parser that yields a value or throws a SyntaxError. The two formula functions
 * instead bind parts of the text to getters once and return an object that can be evaluated
 * repeatedly, asking the getters each time.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "framework/formula/boolean_parser.h"
#include "framework/formula/expression_parser_tools.h"

namespace Corvane::Tools {
namespace {

using namespace BooleanLogicExpressionParser;
using namespace ExpressionParserTools;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

bool Evaluate(std::string_view text) { return Parser(Tokenizer(text).Tokenize()).Parse(); }

// Operators are taken from left to right: "true | false & false" is (true | false) & false. A "!"
// after an operator draws in all that follows, so "false & !false | true" is false & (!false |
// true). What comes after a complete expression, as in "True )", is ignored.
TEST(BooleanFormula, OperatorsShareOneRankAndTrailingTokensAreUnread) {
  const std::pair<const char*, bool> cases[] = {
      {"true | false & false", false},    {"!false | true", true},   {"!true | false", false},
      {"false & !false | true", false},   {"True False", true},      {"True )", true},
      {"TRUE or (false AND true)", true}, {"!(true & false)", true}, {"!!true", true},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text), value) << text;
}

// Positions count from 0, which puts the "1" of "True & 1" at 7. An unknown word is quoted in
// lower case and a multi-byte character whole. The 100,000 parentheses must meet a limit on
// nesting and not use up the stack.
TEST(BooleanFormula, MalformedTextIsRefusedWithItsReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Empty expression"},
      {"true & !", "Empty expression"},
      {"True &", "Missing expression after operand"},
      {"(True", "Expecting Closing Parenthesis"},
      {")", "Unexpected Closed Parenthesis"},
      {"True & 1", "Unknown grammar found at position 7 : '1'"},
      {"True & Yes", "Expected keyword (True, False, And, Or) but found yes"},
      {"True & ×", "Unknown grammar found at position 7 : '×'"},
      {"True & 真的", "Expected keyword (True, False, And, Or) but found 真的"},
      {"true & | true", "Missing expression before operand"},
      {std::string(100'000, '('), "Expression nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Evaluate(text); }, ThrowsMessage<SyntaxError>(StrEq(message)));
  }
}

// Placeholders are numbered from the left, but the operands are handed over from the right: in
// "(a) and(b)" a is {0}, " and" is {1} and b is {2}. Spaces stay part of an operand, and so do
// braces that look like a placeholder.
TEST(BooleanFormula, OperandsAreCutAtSymbolsAndHandedOverFromTheLast) {
  struct Case {
    const char* formula;
    const char* logicStr;
    std::vector<std::string> operands;
  };
  const Case cases[] = {
      {"(a) and (b)", "({0}) and ({1})", {"b", "a"}},   {"a and b", "{0}", {"a and b"}},
      {"(a) or b", "({0}) or {1}", {"b", "a"}},         {"(a) and(b)", "({0}){1}({2})", {"b", " and", "a"}},
      {"!局数{1} & b", "!{0}&{1}", {" b", "局数{1} "}},
  };
  for (const Case& expected : cases) {
    std::vector<std::string> operands;
    const LogicParser parser = LogicFormulaParse(expected.formula, [&](const std::string& operand) {
      operands.push_back(operand);
      return [] { return true; };
    });
    EXPECT_EQ(parser.LogicStr(), expected.logicStr);
    EXPECT_EQ(operands, expected.operands);
  }
}

TEST(BooleanFormula, EveryGetterIsAskedAtEveryEvaluation) {
  std::string holding = "a";
  std::string asked;
  const LogicParser parser = LogicFormulaParse("a|b&c", [&](const std::string& operand) {
    // Each getter adds its operand to the record and then looks up the letter just added, which is
    // its own.
    return [&, operand] { return holding.find((asked += operand).back()) != std::string::npos; };
  });
  EXPECT_FALSE(parser.Parse());
  holding = "ac";
  EXPECT_TRUE(parser.Parse());
  // Both evaluations ask for all three operands, even where "a" alone settles the "or".
  EXPECT_EQ(asked, "abcabc");

  // The getters fill the placeholders in the order of their numbers, whatever the numbers are.
  const LogicParser direct("!{1} & {0}", {{5, [] { return true; }}, {9, [] { return false; }}});
  // 5 comes before 9, so {0} is true and {1} is false, and !false & true holds. The other way
  // round it would not.
  EXPECT_TRUE(direct.Parse());
  EXPECT_EQ(direct.GetBoolFuncs().size(), 2);
}

TEST(MathFormula, AliasesFollowTheirGetters) {
  double mood = 3;
  std::vector<std::string> bound;
  const MathParser parser = MathFormulaParse("[心情]*2+y^2", {"[心情]", "unused", "y"}, [&](const std::string& alias) {
    bound.push_back(alias);
    return [&mood, alias] { return alias == "y" ? 4 : mood; };
  });
  // An alias that the formula does not contain is never bound.
  EXPECT_THAT(bound, ElementsAre("[心情]", "y"));
  // 3 * 2 + 4 ^ 2 is 22; with the mood at -1 the same parser gives -2 + 16.
  EXPECT_EQ(parser.Calculate(), 22);
  mood = -1;
  EXPECT_EQ(parser.Calculate(), 14);

  EXPECT_EQ(MathFormulaParse(" 0.5").Calculate(), 0.5);
  // 10--2 is 12, the larger of the two, and 12 / -4 is -3.
  EXPECT_EQ(MathFormulaParse("max(1, 10--2)/-4").Calculate(), -3);
  // Malformed arithmetic gives NaN, where the boolean parser throws.
  for (const char* bad : {"", "1+", "茶"}) EXPECT_TRUE(std::isnan(MathFormulaParse(bad).Calculate())) << bad;
}

TEST(MathFormula, FourHundredAliasesAreTheLimit) {
  std::vector<std::string> aliases;
  std::string formula = "0";
  const auto one = [](const std::string&) { return [] { return 1.0; }; };
  // Builds "0+[0]+[1]" and so on up to "[399]"; with every getter at 1 the sum equals the number
  // of aliases.
  for (int i = 0; i < 400; ++i) formula += "+" + aliases.emplace_back("[" + std::to_string(i) + "]");
  EXPECT_EQ(MathFormulaParse(formula, aliases, one).Calculate(), 400);
  aliases.push_back("#");
  EXPECT_THROW(MathFormulaParse(formula + "+#", aliases, one), std::out_of_range);

  // o, p, q, r, s and t are left out.
  const std::vector<std::string>& names = DefaultMathParamNames();
  // 20 letters remain for each of two places, which makes 20 * 20 names. Index 13 is "an", 14
  // skips to "au", 19 is "az", 20 starts over with "ba" and 399 is "zz".
  EXPECT_EQ(names.size(), 400);
  EXPECT_EQ(names[13] + names[14] + names[19] + names[20] + names[399], "anauazbazz");
}

}  // namespace
}  // namespace Corvane::Tools
