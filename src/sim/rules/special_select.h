#pragma once

#include <string_view>
#include <vector>

#include "sim/rules/transfer.h"

// When an event pushes ahead of all others. Items between ";" must all hold:
//   1,a,b,...   the coming half is the player's a-th, b-th, ... (replays and challenges are not counted)
//   2,n         it is every n-th
//   3,t,u,...   the talents t, u, ... are all chosen
class SpecialSelect {
 public:
  explicit SpecialSelect(std::string_view text);

  bool IsEmpty() const { return items_.empty(); }
  // False when empty.
  bool Holds(const ITransfer& transfer, int halvesPlayed) const;

 private:
  enum class Kind { OnHalves = 1, EveryNthHalf = 2, WithTalents = 3 };

  struct Item {
    Kind kind;
    std::vector<int> numbers;

    bool Holds(const ITransfer& transfer, int comingHalf) const;
  };

  std::vector<Item> items_;
};
