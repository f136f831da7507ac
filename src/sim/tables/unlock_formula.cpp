/*
 * Turns a formula text into a function that tests a save record. The expression parser hands over
 * the operands, each of which becomes a small test, and all of them read the record through one
 * shared cell. The finished function sets that cell and then evaluates. Copies of it share the
 * cell too, so calls to one formula must not overlap.
 */
#include "sim/tables/unlock_formula.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "framework/formula/expression_parser_tools.h"
#include "framework/tools/string_tools.h"
#include "sim/save/file_data.h"

using namespace Corvane::Tools;

namespace {

struct Comparison {
  std::string_view symbol;
  bool (*holds)(int counter, int n);
};

// The longer symbols come first, since they contain the shorter ones.
constexpr std::array<Comparison, 6> Comparisons{{{">=", [](int counter, int n) { return counter >= n; }},
                                                 {"<=", [](int counter, int n) { return counter <= n; }},
                                                 {"/=", [](int counter, int n) { return counter != n; }},
                                                 {"=", [](int counter, int n) { return counter == n; }},
                                                 {">", [](int counter, int n) { return counter > n; }},
                                                 {"<", [](int counter, int n) { return counter < n; }}}};

bool Never() { return false; }

// The record that the formula is being asked about, which each of its operands reads.
using Asked = std::shared_ptr<const FileData*>;

// Without a record the count is 0, so "game_round<3" holds and "game_round>=3" does not.
int Read(const Asked& asked, int FileData::*counter) { return *asked ? (*asked)->*counter : 0; }

std::function<bool()> GetAchievementJudgeParser(const std::string& operand, const Asked& asked) {
  const std::string text = StringTools::ToLowerAscii(operand);
  // The name may stand anywhere in the operand and in any case. If both names occur, this one
  // wins; with neither, the operand is false for good.
  const bool freshOnly = text.find("game_random_round") != text.npos;
  if (!freshOnly && text.find("game_round") == text.npos) return Never;
  int FileData::*counter = freshOnly ? &FileData::GameRundomCount : &FileData::GameCount;

  // In "game_round>=3" the symbol is found at 10 and the rest, "3", becomes n. If the rest is not
  // a number the shorter symbols are tried too, and when none fits the operand never holds. The
  // count has to stand to the left of the symbol.
  for (const Comparison& comparison : Comparisons) {
    const std::size_t at = text.find(comparison.symbol);
    if (at == text.npos) continue;
    if (const auto n = StringTools::TryParse<int>(StringTools::Trim(text.substr(at + comparison.symbol.size())))) {
      return [asked, counter, holds = comparison.holds, n = *n] { return holds(Read(asked, counter), n); };
    }
  }
  return Never;
}

}  // namespace

UnlockFormula ParseUnlockFormula(const std::string& key, const std::string& formula) {
  if (formula.empty()) return [](const FileData*) { return true; };
  try {
    const Asked asked = std::make_shared<const FileData*>(nullptr);
    const LogicParser parser = ExpressionParserTools::LogicFormulaParse(
        formula, [asked](const std::string& operand) { return GetAchievementJudgeParser(operand, asked); });
    parser.Parse();  // Faults show only in an evaluation, and whatever the values are.
    return [parser, asked](const FileData* save) {
      *asked = save;
      // The cell keeps the pointer after the call, but it is set again before each evaluation, so
      // an old record is not read.
      return parser.Parse();
    };
  } catch (const std::exception& error) {
    // The fault stops here and start-up goes on, unlike a ConfigError.
    engine::LogError("配置错误[{}]:{}", key, error.what());
    return [](const FileData*) { return false; };
  }
}
