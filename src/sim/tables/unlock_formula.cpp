#include "sim/tables/unlock_formula.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "framework/formula/expression_parser_tools.h"
#include "framework/tools/string_tools.h"
#include "sim/data_controller.h"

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

int Read(int FileData::*counter) {
  DataController& controller = DataController::Instance();
  return controller.HasFileData() ? controller.FileData().*counter : 0;
}

std::function<bool()> GetAchievementJudgeParser(const std::string& operand) {
  const std::string text = StringTools::ToLowerAscii(operand);
  const bool freshOnly = text.find("game_random_round") != text.npos;
  if (!freshOnly && text.find("game_round") == text.npos) return Never;
  int FileData::*counter = freshOnly ? &FileData::GameRundomCount : &FileData::GameCount;

  for (const Comparison& comparison : Comparisons) {
    const std::size_t at = text.find(comparison.symbol);
    if (at == text.npos) continue;
    if (const auto n = StringTools::TryParse<int>(StringTools::Trim(text.substr(at + comparison.symbol.size())))) {
      return [counter, holds = comparison.holds, n = *n] { return holds(Read(counter), n); };
    }
  }
  return Never;
}

}  // namespace

std::function<bool()> ParseUnlockFormula(const std::string& key, const std::string& formula) {
  if (formula.empty()) return [] { return true; };
  try {
    const LogicParser parser = ExpressionParserTools::LogicFormulaParse(formula, GetAchievementJudgeParser);
    parser.Parse();  // Faults show only in an evaluation, and whatever the values are.
    return [parser] { return parser.Parse(); };
  } catch (const std::exception& error) {
    engine::LogError("配置错误[{}]:{}", key, error.what());
    return Never;
  }
}
