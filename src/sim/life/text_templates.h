#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ITransfer;
struct GameTables;

// Texts that depend on who the player is. One that begins with "$" may hold any number of
//   [[sex,for a man,for a woman]]
//   [[identity,1^for identity 1,2^for identity 2,...,for an unknown identity]]   others get their own name
// Anything else in double brackets vanishes. Each text is parsed once.
class TextTemplates {
 public:
  // Without a life, all that depends on it is left out.
  std::string Expand(const std::string& text, const ITransfer* life, const GameTables& tables);

 private:
  // Plain text, and the pieces of the placeholder that follows it, if one does.
  struct Segment {
    std::string text;
    std::vector<std::string> placeholder;
  };

  static std::vector<Segment> Parse(std::string_view text);

  // By the text as it came, never emptied.
  std::unordered_map<std::string, std::vector<Segment>> analysisMultilingualismTemplateDatas_;
};
