#include "engine/text/characters.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/utf.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr float SmallestSize = 1;
constexpr float LargestSize = 1000;
constexpr float TabAdvance = 1;

constexpr char32_t VariationText = 0xFE0E, VariationEmoji = 0xFE0F, Keycap = 0x20E3;

// An arrow tells which way the word before it goes ("气焰↑"), so it stays with that word; the rules would let Chinese
// text break before it, as before any ideograph.
bool IsArrow(char32_t c) { return c >= 0x2190 && c <= 0x21FF; }

// Chinese reads the curved quotation marks as an opening and a closing bracket: a line may break before “ and after ”,
// never inside. The rules are handed brackets of the same kind in their place.
char16_t ForBreakRules(char16_t unit) {
  if (unit == u'“' || unit == u'‘') return u'（';
  return unit == u'”' || unit == u'’' ? u'）' : unit;
}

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

// Characters that no font changes by their neighbours, which take their glyph as it is: the ideographs, kana, Hangul
// syllables and the punctuation of Chinese, the most of every text here.
bool StandsAlone(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xFF01 && c <= 0xFF60);
}

// Whether any character of a text may read from right to left, or turns the direction itself.
bool MayTurn(std::u16string_view text) {
  return std::ranges::any_of(text, [](char16_t unit) {
    return (unit >= 0x0590 && unit <= 0x08FF) || (unit >= 0xFB1D && unit <= 0xFDFF) ||
           (unit >= 0xFE70 && unit <= 0xFEFE) || (unit >= 0x200E && unit <= 0x200F) ||
           (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069) || unit == 0x061C ||
           unit == 0xD802 || unit == 0xD803 || unit == 0xD83A || unit == 0xD83B;  // Right-to-left scripts past U+FFFF.
  });
}

// What Unicode knows of characters: the rules of line breaking and clusters, with one reader of each kept for all
// texts, and the order of directions.
struct UnicodeRules {
  UnicodeRules() {
    UErrorCode status = U_ZERO_ERROR;
    lines.reset(icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
    status = U_ZERO_ERROR;
    clusters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!lines || !clusters || !bidi) throw std::runtime_error("the rules of Unicode are missing");
  }
  UnicodeRules(const UnicodeRules&) = delete;
  ~UnicodeRules() { ubidi_close(bidi); }

  // Every place after which a line may end, by the rules; one entry for each unit.
  std::vector<bool> LineBreaks(std::u16string_view text) {
    std::u16string handed(text);
    std::ranges::transform(handed, handed.begin(), ForBreakRules);
    std::vector<bool> breaks(text.size());
    const icu::UnicodeString alias(false, handed.data(), static_cast<std::int32_t>(handed.size()));
    lines->setText(alias);
    for (std::int32_t at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) {
      if (at > 0) breaks[static_cast<std::size_t>(at) - 1] = true;
    }
    return breaks;
  }

  // Whether each unit begins a character as a reader sees it.
  std::vector<bool> ClusterStarts(std::u16string_view text) {
    std::vector<bool> starts(text.size());
    const icu::UnicodeString alias(false, text.data(), static_cast<std::int32_t>(text.size()));
    clusters->setText(alias);
    for (std::int32_t at = clusters->first(); at != icu::BreakIterator::DONE && at < std::ssize(text);
         at = clusters->next()) {
      starts[static_cast<std::size_t>(at)] = true;
    }
    return starts;
  }

  // The direction of each unit, paragraph by paragraph, each of which goes the way of its first letter.
  std::vector<std::uint8_t> Levels(std::u16string_view text) {
    std::vector<std::uint8_t> levels(text.size());
    if (!MayTurn(text)) return levels;
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi, text.data(), static_cast<std::int32_t>(text.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* found = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
    if (found && U_SUCCESS(status)) std::copy_n(found, text.size(), levels.begin());
    return levels;
  }

  std::unique_ptr<icu::BreakIterator> lines, clusters;
  UBiDi* bidi = ubidi_open();
};

Glyph GlyphFor(char32_t c, Fonts::Typeface typeface) {
  if (c == U'\t') return {.advance = TabAdvance};
  if (IsControl(c) || IsInvisible(c)) return {};
  return Fonts::Instance().Find(typeface, c);
}

// A character that asks for a picture: an emoji by default, one with the emoji variation, a keycap, a flag, a skin tone
// or a tag sequence; the text variation asks for the letter.
bool WantsEmoji(std::u16string_view cluster) {
  bool wants = false;
  for (std::size_t next = 0; next < cluster.size();) {
    const char32_t c = NextCodePoint(cluster, next);
    if (c == VariationText) return false;
    wants = wants || c == VariationEmoji || c == Keycap || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
            u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR);
  }
  return wants;
}

// The face for a cluster: that of its first character, unless it lacks one of the others that a face of theirs has
// along with all the rest, as an accent that the letter's font does not know.
Glyph FaceFor(std::u16string_view cluster, char32_t first, Fonts::Typeface typeface) {
  Fonts& fonts = Fonts::Instance();
  const Glyph like = fonts.Find(typeface, first);
  const auto hasAll = [&](const Glyph& face) {
    for (std::size_t next = 0; next < cluster.size();) {
      const char32_t c = NextCodePoint(cluster, next);
      if (!IsInvisible(c) && !fonts.Has(face, c)) return false;
    }
    return true;
  };
  if (hasAll(like)) return like;
  for (std::size_t next = 0; next < cluster.size();) {
    const char32_t c = NextCodePoint(cluster, next);
    if (IsInvisible(c) || fonts.Has(like, c)) continue;
    if (const Glyph other = fonts.Find(typeface, c); hasAll(other)) return other;
  }
  return like;
}

// The script of a cluster, or none for digits, spaces, punctuation and marks, which go with their neighbours.
UScriptCode ScriptOf(std::u16string_view cluster) {
  for (std::size_t next = 0; next < cluster.size();) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(NextCodePoint(cluster, next)), &status);
    if (U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED) return script;
  }
  return USCRIPT_COMMON;
}

// A stretch that is shaped as one: one face, one direction, one script, from `begin` up to `end`.
struct Item {
  std::size_t begin = 0, end = 0;
  Glyph like;
  std::uint8_t level = 0;
  UScriptCode script = USCRIPT_COMMON;
};

// Gives each unit of the item its glyph: the glyphs of a cluster go to its units in order, a unit that is left over
// gets none, and a glyph that is left over becomes an extra of the cluster's last unit.
void PlaceShapes(const Item& item, std::u16string_view shown, ShapedText& shaped) {
  const std::vector<ShapedGlyph> glyphs =
      Fonts::Instance().Shape(item.like, shown.substr(item.begin, item.end - item.begin), item.level % 2 != 0);
  for (std::size_t g = 0; g < glyphs.size();) {
    const std::size_t cluster = glyphs[g].cluster;
    std::size_t nextGlyph = g;
    std::size_t clusterEnd = item.end - item.begin;
    while (nextGlyph < glyphs.size() && glyphs[nextGlyph].cluster == cluster) ++nextGlyph;
    if (nextGlyph < glyphs.size()) clusterEnd = std::min<std::size_t>(clusterEnd, glyphs[nextGlyph].cluster);
    clusterEnd = std::max(clusterEnd, cluster + 1);
    std::size_t unit = item.begin + cluster;
    const std::size_t lastUnit = std::min(item.begin + clusterEnd, item.end) - 1;
    for (; g < nextGlyph && unit <= lastUnit; ++g, ++unit) {
      shaped.characters[unit].glyph = glyphs[g].glyph;
      shaped.characters[unit].offset = glyphs[g].offset;
    }
    Character& last = shaped.characters[lastUnit];
    for (; g < nextGlyph; ++g) {
      shaped.extras.push_back({lastUnit, glyphs[g].glyph, glyphs[g].offset + Vec2(last.glyph.advance, 0)});
      last.glyph.advance += glyphs[g].glyph.advance;
    }
  }
}

void MarkBreaks(std::u16string_view shown, std::vector<Character>& characters) {
  const std::vector<bool> breaks = Slot<UnicodeRules>().LineBreaks(shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown.substr(i).starts_with(u"\r\n")) {
      characters[i + 1].joined = true;
    } else if (EndsLine(shown[i])) {
      characters[i].breakAfter = Character::Break::Forced;
    } else if (breaks[i] && !(i + 1 < shown.size() && IsArrow(shown[i + 1]) && shown[i] != u' ')) {
      characters[i].breakAfter = Character::Break::Allowed;
    }
  }
}

}  // namespace

float SaneFontSize(float size) { return size > SmallestSize ? std::min(size, LargestSize) : SmallestSize; }

ShapedText ToCharacters(std::u16string_view text, const TextStyle& style) {
  ShapedText shaped;
  std::vector<Character>& characters = shaped.characters;
  characters.reserve(text.size());
  std::u16string shown;
  std::vector<Fonts::Typeface> typefaces;
  for (const TextRun& run : SplitIntoRuns(text, style)) {
    const Fonts::Typeface typeface = Fonts::Instance().Select(style.font, run.bold);
    shown += text.substr(run.begin, run.end - run.begin);
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const char16_t unit = text[i];
      characters.push_back({.index = static_cast<std::uint32_t>(i),
                            .size = SaneFontSize(run.size),
                            .color = run.color,
                            .isSpace = unit == u' ' || unit == u'\t' || unit == u'\u3000'});
      typefaces.push_back(typeface);
    }
  }

  UnicodeRules& rules = Slot<UnicodeRules>();
  const std::vector<bool> starts = rules.ClusterStarts(shown);
  const std::vector<std::uint8_t> levels = rules.Levels(shown);
  std::optional<Item> item;
  for (std::size_t begin = 0; begin < shown.size();) {
    std::size_t end = begin + 1;
    while (end < shown.size() && !starts[end]) ++end;
    const std::u16string_view cluster = std::u16string_view(shown).substr(begin, end - begin);
    std::size_t next = 0;
    const char32_t first = NextCodePoint(cluster, next);
    for (std::size_t i = begin; i < end; ++i) characters[i].level = levels[i];
    for (std::size_t i = begin + 1; i < end; ++i) characters[i].joined = true;

    if (next == cluster.size() && (StandsAlone(first) || IsControl(first) || IsInvisible(first))) {
      characters[begin].glyph = GlyphFor(first, typefaces[begin]);
      characters[begin].joined = characters[begin].glyph.advance == 0 && !IsControl(first);
      if (item) PlaceShapes(*std::exchange(item, std::nullopt), shown, shaped);
    } else {
      Glyph like = FaceFor(cluster, first, typefaces[begin]);
      if (WantsEmoji(cluster)) {
        if (const std::optional<std::uint16_t> face = Fonts::Instance().EmojiFace(first)) {
          like = {.face = *face, .colored = true};
        }
      }
      const UScriptCode script = ScriptOf(cluster);
      const bool continues = item && item->like.face == like.face && item->like.thickened == like.thickened &&
                             item->level == levels[begin] &&
                             (script == USCRIPT_COMMON || item->script == USCRIPT_COMMON || script == item->script);
      if (item && !continues) PlaceShapes(*std::exchange(item, std::nullopt), shown, shaped);
      if (!item) item = Item{.begin = begin, .like = like, .level = levels[begin], .script = script};
      item->end = end;
      if (item->script == USCRIPT_COMMON) item->script = script;
    }
    begin = end;
  }
  if (item) PlaceShapes(*item, shown, shaped);
  MarkBreaks(shown, characters);
  return shaped;
}

}  // namespace engine
