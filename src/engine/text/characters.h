#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace engine {

// One UTF-16 unit of a text, tags aside, with all that laying it out and drawing it take.
struct Character {
  // Whether a line may end after it.
  enum class Break : std::uint8_t { No, Allowed, Forced };

  float Advance() const { return glyph.advance * size; }

  std::uint32_t index = 0;  // In the text as it was given, tags included.
  Glyph glyph;
  float size = 0;
  float x = 0;  // Of the pen; set by the layout.
  std::optional<Color32> color;
  Break breakAfter = Break::No;
  bool isSpace = false;  // It may hang over the end of a line.
  bool joined = false;   // Part of the character before it: an accent, the second half of a pair, LF after CR.
};

// Keeps a font size within what can be drawn.
float SaneFontSize(float size);

std::vector<Character> ToCharacters(std::u16string_view text, const TextStyle& style);

}  // namespace engine
