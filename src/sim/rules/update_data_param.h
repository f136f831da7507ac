#pragma once

#include <string>
#include <vector>

#include "sim/rules/atom.h"
#include "sim/rules/transfer.h"

// An effect of the tables, such as "[4]+5,[6]-2,[15]=1". An atom that does not parse is dropped without a word.
class UpdateDataParam {
 public:
  // The kinds of its atoms.
  static constexpr int Subtract = -1;
  static constexpr int Set = 0;
  static constexpr int Add = 1;

  explicit UpdateDataParam(std::string param);

  const std::string& Param() const { return param_; }
  const std::vector<Atom>& GetValues() const { return atoms_; }

  // One write for each atom, in order; none for a property that the transfer lacks.
  void UpdateData(ITransfer& transfer) const;
  // The first gain or loss of that property, with its sign; 0 when there is none.
  int GetFixValue(int property) const;

 private:
  std::string param_;
  std::vector<Atom> atoms_;
};
