#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ordered_map.h"

namespace Corvane::Tools {

// An arithmetic formula over named arguments, each with a getter for its value. It is compiled once, so keep it to
// evaluate it again. It knows + - * / ^, parentheses, comparisons, "c ? a : b" and the usual functions (min, max,
// abs...).
class MathParser {
 public:
  using GetValueFunc = std::function<double()>;
  using Arguments = engine::OrderedMap<std::string, GetValueFunc>;

  explicit MathParser(const std::string& formulaStr, const Arguments& paramToGetValueFuncDic = {});

  // Asks every getter, in order, and evaluates the formula. NaN when it cannot be read.
  double Calculate() const;

 private:
  struct Expression;
  std::shared_ptr<Expression> expression_;
};

}  // namespace Corvane::Tools
