/*
 * Parses the conditions that put an event first and tests them against the coming half and the
 * chosen talents. The constructor keeps only items of a known kind with usable numbers, and
 * Item::Holds relies on that.
 */
#include "sim/rules/special_select.h"

#include <algorithm>
#include <string>

#include "framework/tools/string_tools.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"

using namespace Corvane::Tools;

SpecialSelect::SpecialSelect(std::string_view text) {
  for (const std::string& piece : StringTools::Split(text, ";", StringTools::EmptyPieces::Drop)) {
    const std::vector<std::string> fields = StringTools::Split(piece, ",");
    Item item{.kind = static_cast<Kind>(StringTools::ToInt(fields[0]))};
    for (std::size_t i = 1; i < fields.size(); ++i) item.numbers.push_back(StringTools::ToInt(fields[i]));

    // The period must be above 0, since Item::Holds takes a remainder by it without a check of its
    // own.
    const bool isPeriod = item.kind == Kind::EveryNthHalf && !item.numbers.empty() && item.numbers[0] > 0;
    if (isPeriod || item.kind == Kind::OnHalves || item.kind == Kind::WithTalents) items_.push_back(std::move(item));
  }
}

bool SpecialSelect::Holds(const ITransfer& transfer, int halvesPlayed) const {
  // With 5 halves played the coming one is the 6th, so "2,3" holds: 6 % 3 is 0.
  const int comingHalf = SaturatedSum(halvesPlayed, 1);
  return !IsEmpty() && std::ranges::all_of(items_, [&](const Item& item) { return item.Holds(transfer, comingHalf); });
}

bool SpecialSelect::Item::Holds(const ITransfer& transfer, int comingHalf) const {
  if (kind == Kind::OnHalves) return Contains(numbers, comingHalf);
  if (kind == Kind::EveryNthHalf) return comingHalf % numbers[0] == 0;
  // With no talents listed this holds, whereas an empty list of halves never does.
  return std::ranges::all_of(numbers, [&transfer](int id) { return Contains(transfer.NaturalGifts(), id); });
}
