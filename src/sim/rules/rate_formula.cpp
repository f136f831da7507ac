/*
 * Computes an event's weight by putting the talent counts into the formula text, compiling the
 * result and keeping it for later calls. Evaluate is const, yet it updates the kept formula and
 * the log flag, which are both mutable.
 */
#include "sim/rules/rate_formula.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "framework/formula/expression_parser_tools.h"
#include "framework/tools/string_tools.h"

using namespace Corvane::Tools;

namespace {

constexpr float DefaultRate = 1;
constexpr std::string_view OwnedCount = "[RecordTagCount]";
constexpr std::string_view ChosenCount = "[SelectTagCount]";

}  // namespace

// The counts change once a life at most, so the formula of the last counts is all that is kept.
struct RateFormula::Compiled {
  Compiled(int owned, int chosen, std::string text)
      : owned(owned),
        chosen(chosen),
        text(std::move(text)),
        formula(ExpressionParserTools::MathFormulaParse(this->text)) {}

  int owned;
  int chosen;
  // Must stay declared before the formula, which is built from it: members are initialised in the
  // order of declaration.
  std::string text;
  MathParser formula;
};

RateFormula::RateFormula(std::string text) : text_(std::move(text)) {}

// Defined here because destroying the unique_ptr needs the complete Compiled.
RateFormula::~RateFormula() = default;

float RateFormula::Evaluate(int ownedTalents, int chosenTalents) const {
  if (text_.empty()) return DefaultRate;
  if (!compiled_ || compiled_->owned != ownedTalents || compiled_->chosen != chosenTalents) {
    std::string text = StringTools::Replace(StringTools::Replace(text_, OwnedCount, std::to_string(ownedTalents)),
                                            ChosenCount, std::to_string(chosenTalents));
    // A count that the formula does not name leaves the text unchanged, so only the counts are
    // noted and nothing is parsed again.
    if (compiled_ && compiled_->text == text) {
      compiled_->owned = ownedTalents;
      compiled_->chosen = chosenTalents;
    } else {
      compiled_ = std::make_unique<Compiled>(ownedTalents, chosenTalents, std::move(text));
    }
  }

  const double rate = compiled_->formula.Calculate();
  // NaN fails this comparison too, so it ends in the default rate, as do infinity and numbers too
  // large for a float.
  if (std::abs(rate) <= std::numeric_limits<float>::max()) return static_cast<float>(rate);
  if (!std::exchange(faultLogged_, true)) engine::LogError("事件权重公式算不出数值：{}", text_);
  return DefaultRate;
}
