#include "sim/rules/rate_formula.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "framework/formula/expression_parser_tools.h"

using namespace Corvane::Tools;

namespace {

constexpr float DefaultRate = 1;
constexpr std::string_view OwnedAlias = "[RecordTagCount]";
constexpr std::string_view ChosenAlias = "[SelectTagCount]";

}  // namespace

struct RateFormula::Compiled {
  explicit Compiled(const std::string& text)
      : formula(ExpressionParserTools::MathFormulaParse(
            text, {std::string(OwnedAlias), std::string(ChosenAlias)}, [this](const std::string& alias) {
              return [count = alias == OwnedAlias ? &owned : &chosen] { return static_cast<double>(*count); };
            })) {}

  int owned = 0;
  int chosen = 0;
  bool faultLogged = false;
  MathParser formula;
};

RateFormula::RateFormula(std::string text) : text_(std::move(text)) {}

RateFormula::~RateFormula() = default;

float RateFormula::Evaluate(int ownedTalents, int chosenTalents) const {
  if (text_.empty()) return DefaultRate;
  if (!compiled_) compiled_ = std::make_unique<Compiled>(text_);
  compiled_->owned = ownedTalents;
  compiled_->chosen = chosenTalents;

  const double rate = compiled_->formula.Calculate();
  if (std::abs(rate) <= std::numeric_limits<float>::max()) return static_cast<float>(rate);
  if (!std::exchange(compiled_->faultLogged, true)) engine::LogError("事件权重公式算不出数值：{}", text_);
  return DefaultRate;
}
