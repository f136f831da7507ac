#pragma once

#include <memory>
#include <string>

// An event's weight in the draw: arithmetic in which "[RecordTagCount]" (talents owned) and "[SelectTagCount]"
// (talents chosen) stand for the counts as digits, so that "2[RecordTagCount]" with three talents reads 23. The text
// that results is compiled when first asked and again only when a count changes it. No formula means 1; so does one
// that gives no number, which is logged once.
class RateFormula {
 public:
  explicit RateFormula(std::string text);
  ~RateFormula();

  float Evaluate(int ownedTalents, int chosenTalents) const;

 private:
  struct Compiled;

  std::string text_;
  mutable std::unique_ptr<Compiled> compiled_;
  mutable bool faultLogged_ = false;
};
