/*
 * Wraps PCRE2 for UTF-16 text. The constructor compiles a pattern once, and Find runs it with
 * match data of its own per call, then copies the groups out as strings, so a Match does not
 * depend on the searched text. Positions count UTF-16 units, not characters.
 */
#include "framework/text/regex.h"

// Must come before the include, since pcre2.h maps its generic names to the 16-bit functions by
// it.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <stdexcept>

#include "engine/core/utf.h"

namespace Corvane {
namespace {

// An empty view may hold a null pointer, so it is swapped for a real empty string.
PCRE2_SPTR UnitsOf(std::u16string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data()); }

}  // namespace

std::u16string Regex::AnyOf(std::u16string_view marks) {
  std::u16string choices;
  // Each mark is escaped: "+*" becomes (\+|\*). A letter would turn into a class or another
  // escape, as d into \d.
  for (const char16_t mark : marks) choices.append(choices.empty() ? u"\\" : u"|\\").push_back(mark);
  return u"(" + choices + u")";
}

Regex::Regex(std::u16string_view pattern, Dot dot) {
  const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | (dot == Dot::MatchesAll ? PCRE2_DOTALL : 0);
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(UnitsOf(pattern), pattern.size(), options, &error, &errorOffset, nullptr);
  if (!code) throw std::invalid_argument("not a regular expression: " + engine::ToUtf8(pattern));
  code_ = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::optional<Regex::Match> Regex::Find(std::u16string_view text, int from) const {
  const auto* code = static_cast<const pcre2_code*>(code_.get());
  const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
      pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  // Negative results cover both no match and errors, and all of them end as nullopt. Text before
  // `from` stays visible to lookbehinds.
  if (pcre2_match(code, UnitsOf(text), text.size(), from, 0, data.get(), nullptr) <= 0) return std::nullopt;

  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
  Match match{.index = static_cast<int>(bounds[0])};
  // The count comes from the pattern, so groups has the same size for every match of it.
  for (std::uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2) {
    match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? u"" : text.substr(bounds[0], bounds[1] - bounds[0]));
  }
  return match;
}

}  // namespace Corvane
