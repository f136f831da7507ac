#pragma once

#include <memory>
#include <string>

// An event's weight in the draw: arithmetic over "[RecordTagCount]" (talents owned) and "[SelectTagCount]" (talents
// chosen). It is compiled when first asked. No formula means 1; so does one that gives no number, which is logged.
class RateFormula {
 public:
  explicit RateFormula(std::string text);
  ~RateFormula();

  float Evaluate(int ownedTalents, int chosenTalents) const;

 private:
  struct Compiled;

  std::string text_;
  mutable std::unique_ptr<Compiled> compiled_;
};
