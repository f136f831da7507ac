#include "engine/text/characters.h"

#include <linebreak.h>

#include "engine/core/engine.h"
#include "engine/core/utf.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr float SmallestSize = 1;
constexpr float LargestSize = 1000;
constexpr float TabAdvance = 1;

// Unicode's line-breaking rules, with the quotation marks read as Chinese uses them.
struct BreakRules {
  BreakRules() { init_linebreak(); }

  std::vector<char> Apply(std::u16string_view text) const {
    const std::vector<utf16_t> units(text.begin(), text.end());
    std::vector<char> breaks(units.size());
    if (!units.empty()) set_linebreaks_utf16(units.data(), units.size(), "zh", breaks.data());
    return breaks;
  }
};

bool EndsLine(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

// Zero-width spaces and joiners, direction marks, variation selectors and the byte-order mark.
bool IsFormatMark(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

bool IsControl(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0) || EndsLine(c); }

Glyph GlyphFor(char32_t c, Fonts::Typeface typeface) {
  if (c == U'\t') return {.advance = TabAdvance};
  if (IsControl(c) || IsFormatMark(c)) return {};
  return Fonts::Instance().Find(typeface, c);
}

void MarkBreaks(std::u16string_view shown, std::vector<Character>& characters) {
  const std::vector<char> breaks = Slot<BreakRules>().Apply(shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown.substr(i).starts_with(u"\r\n")) {
      characters[i + 1].joined = true;
    } else if (EndsLine(shown[i])) {
      characters[i].breakAfter = Character::Break::Forced;
    } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
      characters[i].breakAfter = Character::Break::Allowed;
    }
  }
}

}  // namespace

float SaneFontSize(float size) { return size > SmallestSize ? std::min(size, LargestSize) : SmallestSize; }

std::vector<Character> ToCharacters(std::u16string_view text, const TextStyle& style) {
  std::vector<Character> characters;
  characters.reserve(text.size());
  std::u16string shown;
  for (const TextRun& run : SplitIntoRuns(text, style)) {
    const Fonts::Typeface typeface = Fonts::Instance().Select(style.font, run.bold);
    shown += text.substr(run.begin, run.end - run.begin);
    for (std::size_t next = run.begin; next < run.end;) {
      Character character{
          .index = static_cast<std::uint32_t>(next), .size = SaneFontSize(run.size), .color = run.color};
      const char32_t c = NextCodePoint(text, next);
      character.glyph = GlyphFor(c, typeface);
      character.isSpace = c == U' ' || c == U'\t' || c == U'\u3000';
      character.joined = character.glyph.advance == 0 && !IsControl(c);
      characters.push_back(character);
      if (next > character.index + 1) {
        characters.push_back({.index = character.index + 1, .size = character.size, .joined = true});
      }
    }
  }
  MarkBreaks(shown, characters);
  return characters;
}

}  // namespace engine
