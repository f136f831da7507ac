#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

// A compiled regular expression over UTF-16, in which \w, \s and \d know all of Unicode. Copies share the compiled
// form.
class Regex {
 public:
  enum class Dot { StopsAtLineBreak, MatchesAll };

  struct Match {
    int Length() const { return static_cast<int>(groups[0].size()); }
    int End() const { return index + Length(); }

    int index = 0;
    std::vector<std::u16string> groups;  // The whole match first; a group that took no part is empty.
  };

  // The pattern for any one of these marks, none of which may be a letter or a digit.
  static std::u16string AnyOf(std::u16string_view marks);

  // Raises for a broken pattern.
  explicit Regex(std::u16string_view pattern, Dot dot = Dot::StopsAtLineBreak);

  // The first match at or after `from`. Broken text, or a search that takes too long, matches nothing.
  std::optional<Match> Find(std::u16string_view text, int from = 0) const;
  bool Matches(char16_t character) const { return Find({&character, 1}).has_value(); }

 private:
  std::shared_ptr<void> code_;
};

}  // namespace Corvane
