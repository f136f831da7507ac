#include "engine/text/characters.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/utf.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr float SmallestSize = 1;
constexpr float LargestSize = 1000;
constexpr float TabAdvance = 1;

constexpr char32_t FirstRegionalIndicator = 0x1F1E6, LastRegionalIndicator = 0x1F1FF;

bool IsRegionalIndicator(char32_t c) { return c >= FirstRegionalIndicator && c <= LastRegionalIndicator; }

// An arrow tells which way the word before it goes ("气焰↑"), so it stays with that word; the rules would let Chinese
// text break before it, as before any ideograph.
bool IsArrow(char32_t c) { return c >= 0x2190 && c <= 0x21FF; }

// What the rules below are handed in place of what they cannot take. The library asserts on a regional indicator that
// is not a text's first character, and reads U+FFFF as the end of the text: an indicator goes as an ideograph, which
// breaks as emoji do, and U+FFFF as another noncharacter.
constexpr utf32_t IndicatorStandIn = 0x4E00;
constexpr utf32_t EndMarkStandIn = 0xFFFE;

utf32_t ForBreakRules(char32_t c) {
  if (IsRegionalIndicator(c)) return IndicatorStandIn;
  return c == 0xFFFF ? EndMarkStandIn : c;
}

// Unicode's line-breaking rules, with the quotation marks read as Chinese uses them. A flag is a pair of regional
// indicators and never broken in two. What comes back is one entry for each unit of `text`, as for the last unit of
// its code point; the first of a surrogate pair has none.
struct BreakRules {
  BreakRules() { init_linebreak(); }

  std::vector<char> Apply(std::u16string_view text) const {
    std::vector<char32_t> points;
    std::vector<std::size_t> lastUnits;
    for (std::size_t next = 0; next < text.size();) {
      points.push_back(NextCodePoint(text, next));
      lastUnits.push_back(next - 1);
    }
    std::vector<utf32_t> handed(points.begin(), points.end());
    std::ranges::transform(handed, handed.begin(), ForBreakRules);
    std::vector<char> pointBreaks(points.size());
    if (!points.empty()) set_linebreaks_utf32(handed.data(), handed.size(), "zh", pointBreaks.data());

    std::vector<char> breaks(text.size(), LINEBREAK_INSIDEACHAR);
    bool flagOpen = false;  // After the first indicator of a pair.
    for (std::size_t i = 0; i < points.size(); ++i) {
      flagOpen = IsRegionalIndicator(points[i]) && !flagOpen;
      const bool pairs = flagOpen && i + 1 < points.size() && IsRegionalIndicator(points[i + 1]);
      const bool arrowFollows = i + 1 < points.size() && IsArrow(points[i + 1]) && points[i] != U' ';
      breaks[lastUnits[i]] =
          pairs || (arrowFollows && pointBreaks[i] == LINEBREAK_ALLOWBREAK) ? LINEBREAK_NOBREAK : pointBreaks[i];
    }
    return breaks;
  }
};

bool EndsLine(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

// What a font has no shape for and text engines draw as nothing: the format characters, which join, part, turn the
// direction or tag what is around them, and the other characters that Unicode lets be ignored where they cannot be
// shown, such as the variation selectors. The marks that stand before numbers, which are drawn, are not among them, nor
// the Hangul fillers, which fonts give a width.
bool IsInvisible(char32_t c) {
  constexpr std::pair<char32_t, char32_t> Ranges[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
      {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFF0, 0xFFFB}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  if (c < Ranges[0].first) return false;  // Most text.
  return std::ranges::any_of(Ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsControl(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0) || EndsLine(c); }

Glyph GlyphFor(char32_t c, Fonts::Typeface typeface) {
  if (c == U'\t') return {.advance = TabAdvance};
  if (IsControl(c) || IsInvisible(c)) return {};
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
  bool flagOpen = false;
  for (const TextRun& run : SplitIntoRuns(text, style)) {
    const Fonts::Typeface typeface = Fonts::Instance().Select(style.font, run.bold);
    shown += text.substr(run.begin, run.end - run.begin);
    for (std::size_t next = run.begin; next < run.end;) {
      Character character{
          .index = static_cast<std::uint32_t>(next), .size = SaneFontSize(run.size), .color = run.color};
      const char32_t c = NextCodePoint(text, next);
      character.glyph = GlyphFor(c, typeface);
      character.isSpace = c == U' ' || c == U'\t' || c == U'\u3000';
      // The second indicator of a flag belongs to the first.
      const bool endsFlag = IsRegionalIndicator(c) && std::exchange(flagOpen, !flagOpen);
      if (!IsRegionalIndicator(c)) flagOpen = false;
      character.joined = (character.glyph.advance == 0 && !IsControl(c)) || endsFlag;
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
