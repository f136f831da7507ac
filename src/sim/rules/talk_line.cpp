#include "sim/rules/talk_line.h"

#include "framework/tools/string_tools.h"

std::vector<TalkLine> ParseTalkLines(std::string_view text,
                                     const std::function<void(const std::string& item)>& onMalformed) {
  std::vector<TalkLine> lines;
  // An empty cell is one empty item, and so as malformed as any other.
  for (const std::string& item : Corvane::Tools::StringTools::Split(text, "=")) {
    if (!item.empty() && item[0] >= '0' && item[0] <= '9') {
      lines.push_back({.speaker = item[0] - '0', .key = item.substr(1)});
    } else if (onMalformed) {
      onMalformed(item);
    }
  }
  return lines;
}
