#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

// A stretch of a text that has one look and no tags, from `begin` up to `end` in UTF-16 units.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color32> color;
};

// What lies between the tags of a text, in order. A colour or size that cannot be read changes nothing.
std::vector<TextRun> SplitIntoRuns(std::u16string_view text, const TextStyle& style);

}  // namespace engine
