/*
 * Splits an operand into key and value, working in UTF-16 so that lengths count the same units
 * throughout.
 */
#include "framework/unlock/unlock_part.h"

#include <utility>

#include "engine/core/utf.h"
#include "framework/text/regex.h"

namespace Corvane::UnlockState {

std::optional<PartText> SplitPartText(const std::string& pattern, const std::string& conditionPart) {
  const std::u16string text = engine::ToUtf16(conditionPart);
  const auto match = Regex(engine::ToUtf16(pattern)).Find(text);
  // The position doubles as group number: a match at 2 with two groups, 0 and 1, gives nothing.
  if (!match || std::cmp_greater_equal(match->index, match->groups.size())) return std::nullopt;
  const std::u16string& key = match->groups[match->index];
  if (key.empty()) return std::nullopt;
  return PartText{engine::ToUtf8(key), engine::ToUtf8(text.substr(key.size()))};
}

}  // namespace Corvane::UnlockState
