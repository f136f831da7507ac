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
  Vec2 offset{};  // Of the glyph from the pen, in font sizes and y up, as the shaper moves marks onto their base.
  float size = 0;
  float x =
      0;  // Of the pen, which moves from left to right also where the text reads the other way; set by the layout.
  std::optional<Color32> color;
  Break breakAfter = Break::No;
  bool isSpace = false;  // It may hang over the end of a line.
  // Part of the character before it, as a reader sees characters: an accent, the second half of a pair, the rest of an
  // emoji sequence, LF after CR.
  bool joined = false;
  std::uint8_t level = 0;  // Of its direction: odd where it reads from right to left.
};

// Where a font makes more glyphs of a cluster than the cluster has units, the glyphs over go here, each placed from the
// pen of the cluster's last character.
struct ExtraGlyph {
  std::size_t character = 0;
  Glyph glyph;
  Vec2 offset{};  // In font sizes.
};

struct ShapedText {
  std::vector<Character> characters;
  std::vector<ExtraGlyph> extras;
};

// Keeps a font size within what can be drawn.
float SaneFontSize(float size);

// The characters of a text shaped run by run, with the places where a line may end, in the order of the text.
ShapedText ToCharacters(std::u16string_view text, const TextStyle& style);

}  // namespace engine
