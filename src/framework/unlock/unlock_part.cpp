#include "framework/unlock/unlock_part.h"

#include <regex>

#include "engine/core/utf.h"

namespace Corvane::UnlockState {

std::optional<std::string> MatchPartKey(const std::string& pattern, const std::string& conditionPart) {
  std::smatch match;
  if (!std::regex_search(conditionPart, match, std::regex(pattern))) return std::nullopt;
  const auto& group = match[engine::Utf16Length(match.prefix().str())];
  return group.matched ? std::optional(group.str()) : std::nullopt;
}

}  // namespace Corvane::UnlockState
