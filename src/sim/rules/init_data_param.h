#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "sim/rules/transfer.h"

// A starting value with its bounds: "Set[value,min,max]" or "Random[low,high,min,max]". Any piece may be left out.
class InitDataParam {
 public:
  explicit InitDataParam(std::string param);

  const std::string& Param() const { return param_; }

  // The random form draws anew at each call, both ends included. 0 when the text gives no value.
  int GetInitPropertyValue() const;
  std::optional<int> TryGetMinValue() const { return minValue_; }
  std::optional<int> TryGetMaxValue() const { return maxValue_; }

 private:
  std::string param_;
  int value_ = 0;
  std::optional<int> randomUpTo_;
  std::optional<int> minValue_;
  std::optional<int> maxValue_;
};

// An identity's starting values by property id, written "[4]=Set[50];[6]=Random[10,20]".
using Attributes = engine::OrderedMap<int, InitDataParam>;

Attributes ParseAttributes(std::string_view text);
void ApplyAttributes(const Attributes& attributes, ITransfer& transfer);
