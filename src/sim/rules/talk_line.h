#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One line of a dialogue or a narration.
struct TalkLine {
  static constexpr int Player = 0;
  static constexpr int Relative = 1;
  static constexpr int Narrator = 2;

  int speaker = Player;
  std::string key;  // Of a language text.

  bool operator==(const TalkLine&) const = default;
};

// Reads "1Are you married yet?=0Well...". An item that does not begin with a digit, the one item of an empty text too,
// goes to `onMalformed`, if given.
std::vector<TalkLine> ParseTalkLines(std::string_view text,
                                     const std::function<void(const std::string& item)>& onMalformed = {});
