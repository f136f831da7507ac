#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/rules/atom.h"
#include "sim/rules/transfer.h"

// A condition of the tables, such as "[4]>0,[5]>0|event_all_pass=E12": alternatives between "|", each of them atoms
// between "," that must all hold. An atom that does not parse is dropped without a word. No condition holds on a
// null transfer; on any other, the empty one does.
class CompareDataParam {
 public:
  // The kinds of its atoms.
  static constexpr int Less = -1;
  static constexpr int Equal = 0;
  static constexpr int Greater = 1;

  // One alternative.
  class CheckFragment {
   public:
    explicit CheckFragment(std::string_view param);

    // An ignored property may have any value, but must exist.
    bool Check(const ITransfer& transfer, std::span<const int> ignoreProperties) const;
    int CheckCount(const ITransfer& transfer) const;
    std::optional<int> CheckTargetPropertyValue(int property) const;
    // The same, but none unless it holds apart from that property.
    std::optional<int> CheckTargetPropertyValue(const ITransfer& transfer, int property) const;
    std::optional<int> CheckPropertyIDRange(int start, int length) const;
    std::vector<int> GetEqualsProperties() const;

   private:
    std::vector<Atom> comparisons_;
    std::vector<std::string> allPassEventIds_;
  };

  CompareDataParam() = default;
  explicit CompareDataParam(std::string param);

  const std::string& Param() const { return param_; }
  const std::vector<CheckFragment>& CheckFragments() const { return checkFragments_; }

  bool CheckPass(const ITransfer* transfer, std::span<const int> ignoreProperties = {}) const;
  // How well it fits: the most atoms that hold in any one alternative.
  int CheckPassCount(const ITransfer* transfer) const;

  // Per alternative, the value that its first atom on the property compares with, whatever the operator.
  std::vector<int> CheckTargetPropertyValue(int propertyId) const;
  // The same, of the alternatives that hold apart from that property.
  std::vector<int> CheckPassIgnoreTargetPropertyValue(const ITransfer* transfer, int propertyId) const;
  // The first value of CheckTargetPropertyValue, if there is any.
  std::optional<int> FirstTargetPropertyValue(int propertyId) const;
  // Per alternative, its first id from `start` to `start + length`, both included. Each id once.
  std::vector<int> CheckPropertyIDRange(int start, int length) const;
  // The ids of all "=" atoms, each once.
  std::vector<int> GetEqualsProperties() const;

 private:
  std::vector<CheckFragment> checkFragments_;
  std::string param_;
};
