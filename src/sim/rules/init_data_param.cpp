/*
 * Turns the bracketed text of a starting value into a fixed number or a random range, and fills a
 * transfer's properties from a list of such values. The constructor parses once;
 * GetInitPropertyValue later returns the fixed number or draws from the range. ParseAttributes
 * builds the map by property id that ApplyAttributes writes out.
 */
#include "sim/rules/init_data_param.h"

#include <vector>

#include "engine/core/random.h"
#include "framework/tools/string_tools.h"
#include "sim/rules/atom.h"
#include "sim/rules/saturate.h"

using namespace Corvane::Tools;

InitDataParam::InitDataParam(std::string param) : param_(std::move(param)) {
  const std::optional<Bracketed> bracketed = Bracketed::Find(param_);
  if (!bracketed) return;
  const std::vector<std::string> pieces = StringTools::Split(bracketed->inside, ",");
  const auto number = [&pieces](std::size_t index) {
    return index < pieces.size() ? StringTools::TryParse<int>(pieces[index]) : std::nullopt;
  };

  if (param_.find("Set") != param_.npos) {
    value_ = number(0).value_or(0);
    minValue_ = number(1);
    maxValue_ = number(2);
  } else if (param_.find("Random") != param_.npos) {
    // A range needs both ends: Random[10] leaves the value at 0 and nothing to draw.
    if (number(0) && number(1)) {
      value_ = *number(0);
      randomUpTo_ = number(1);
    }
    minValue_ = number(2);
    maxValue_ = number(3);
  }
}

int InitDataParam::GetInitPropertyValue() const {
  // The added 1 brings the high end into the draw, so Random[10,20] passes 10 and 21. At the top
  // of int the sum stays there instead of wrapping.
  return randomUpTo_ ? engine::Random::Shared().Int(value_, SaturatedSum(*randomUpTo_, 1)) : value_;
}

Attributes ParseAttributes(std::string_view text) {
  Attributes attributes;
  for (const std::string& item : StringTools::Split(text, ";")) {
    const std::vector<std::string> sides = StringTools::Split(item, "=");
    // An item with no "=" or with a second one is skipped, and the items after it are still read.
    if (sides.size() != 2) continue;
    const std::optional<Bracketed> bracketed = Bracketed::Find(sides[0]);
    const std::optional<int> id = bracketed ? StringTools::TryParse<int>(bracketed->inside) : std::nullopt;
    if (id) attributes.Replace(*id, sides[1]);
  }
  return attributes;
}

void ApplyAttributes(const Attributes& attributes, ITransfer& transfer) {
  for (const auto& [id, value] : attributes) transfer.SetProperty(id, value.GetInitPropertyValue());
}
