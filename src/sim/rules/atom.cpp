/*
 * Reads the small bracket notation of the rule texts. Atom::Parse lets Bracketed::Find cut the
 * text, then needs a whole number inside the brackets, a listed operator and a number after it;
 * otherwise it gives none.
 */
#include "sim/rules/atom.h"

#include "framework/tools/string_tools.h"

using namespace Corvane::Tools;

std::optional<Bracketed> Bracketed::Find(std::string_view text) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  // Turns away "[]" and a "]" that stands before the "[". For "[4] + 5" the parts are "4" and " +
  // 5", both views into the caller's text.
  if (open == text.npos || close == text.npos || open + 1 >= close) return std::nullopt;
  return Bracketed{.inside = text.substr(open + 1, close - open - 1), .after = text.substr(close + 1)};
}

std::optional<Atom> Atom::Parse(std::string_view text, std::span<const AtomOperator> operators) {
  const std::optional<Bracketed> bracketed = Bracketed::Find(text);
  if (!bracketed) return std::nullopt;
  const std::optional<int> propertyId = StringTools::TryParse<int>(bracketed->inside);
  if (!propertyId) return std::nullopt;

  std::string_view rest = bracketed->after;
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  for (const auto& [symbol, kind] : operators) {
    if (!rest.starts_with(symbol)) continue;
    // If no number follows the symbol the search goes on, so a longer symbol further down the list
    // can still match.
    if (const auto value = StringTools::TryParse<int>(rest.substr(symbol.size())))
      return Atom{*propertyId, kind, *value};
  }
  return std::nullopt;
}
