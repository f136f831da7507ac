#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// A family among the machine's fonts. Characters that it lacks come from the body font, then from any other.
struct Font {
  static Font Body() { return {"Noto Sans CJK SC", "fonts-noto-cjk"}; }
  static Font Title() { return {"Smiley Sans", "fonts-smiley-sans"}; }

  bool operator==(const Font&) const = default;

  std::string family;
  std::string package;   // What to install when the family is missing.
  float pointSize = 28;  // The size that the font is meant for, whatever size a text gives it.
};

// What becomes of the lines that reach below the rectangle. The first line always shows.
enum class Overflow { Spill, Truncate };

// Everything but the rectangle that decides where characters go. Sizes are canvas units.
struct TextStyle {
  static constexpr float LineHeight = 1.4F;  // Of a line, in font sizes; the same for every font.

  bool operator==(const TextStyle&) const = default;

  Font font = Font::Body();
  float size = 28;
  bool bold = false;
  Align align = Align::TopLeft;
  float lineSpacing = 1;  // A factor on the distance from line to line.
  bool wraps = true;
  // Wrapped lines come out as even as they can in as few lines as greedy wrapping needs, broken after punctuation
  // where that is not much less even, and never with a last line of one character. For bubbles and cards, whose
  // rectangle may then hug the longest line.
  bool balanced = false;
  Overflow overflow = Overflow::Spill;
  float shrinkTo = 0;  // Above 0: the text gets smaller, down to this size, until it fits its rectangle.
  // Reads <color=#B3261E>, <b> and <size=40> with their closing tags; a tag without its partner shows as it is
  // written. Switch it off for anything that a player typed.
  bool tags = true;
};

}  // namespace engine
