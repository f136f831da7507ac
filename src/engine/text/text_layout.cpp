#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "engine/core/utf.h"

namespace engine {
namespace {

using Break = Character::Break;

// A rectangle that was sized for its text may come back a rounding error smaller.
constexpr float Slack = 0.05F;
// A Chinese character's square reaches this far below the baseline; the square is centred in its line.
constexpr float SquareDescent = 0.12F;
constexpr float Descent = SquareDescent + (TextStyle::LineHeight - 1) / 2;
constexpr float WidestLineSpacing = 100;

// Balancing weighs what a line break costs against unevenness, counted as the square of a line's distance from the
// mean, in characters.
constexpr std::u16string_view Closing = u"。．，、；：！？…‥—”’》〉」』】〕）］｝,.;:!?)]}";
constexpr std::u16string_view Opening = u"“‘《〈「『【〔（［｛([{";
constexpr std::u16string_view Particles = u"的了吗呢吧啊";  // They end a phrase.
constexpr float WordCost = 100;                             // The break may part a word.
constexpr float ParticleCost = 25;
constexpr float LoneCost = 1000;  // A line with no more than one character that is not a mark.

bool IsIn(std::u16string_view set, char16_t unit) { return set.find(unit) != std::u16string_view::npos; }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : box_(box) {
  const std::u16string units = ToUtf16(text);
  ShapedText shaped = ToCharacters(units, style);
  characters_ = std::move(shaped.characters);
  extras_ = std::move(shaped.extras);
  turns_ = std::ranges::any_of(characters_, [](const Character& character) { return character.level != 0; });
  visibleCount_ = units.size();
  if (style.wraps && style.balanced) Classify(units);
  BreakLines(style);
  if (style.shrinkTo > 0 && !FitsBox()) Shrink(style);
  if (style.overflow == Overflow::Truncate) Truncate();
  Place(style.align);
}

Vec2 TextLayout::Measure(std::string_view text, TextStyle style, float width) {
  style.shrinkTo = 0;
  style.overflow = Overflow::Spill;
  return glm::abs(glm::ceil(TextLayout(text, style, {0, 0, width, 0}).Size() - Slack / 2));
}

bool TextLayout::FitsBox() const { return size_.x <= box_.width + Slack && size_.y <= box_.height + Slack; }

std::vector<std::size_t> TextLayout::LineStarts() const {
  std::vector<std::size_t> starts;
  for (const Line& line : lines_) starts.push_back(line.start);
  return starts;
}

std::span<const Character> TextLayout::CharactersOf(const Line& line) const {
  return Characters().subspan(line.first, line.last - line.first);
}

std::size_t TextLayout::IndexOf(std::size_t character) const {
  return character < characters_.size() ? characters_[character].index : visibleCount_;
}

// The last break that the rules allow within `width`; a word that is too long for a line is cut where it must be.
std::size_t TextLayout::EndOfLine(std::size_t first, float width) const {
  std::size_t allowedEnd = first;
  float used = 0;
  for (std::size_t i = first; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    used += character.Advance();
    if (used > width + Slack && i > first && !character.isSpace && !character.joined && character.Advance() > 0) {
      return allowedEnd > first ? allowedEnd : i;
    }
    if (character.breakAfter == Break::Forced) return i + 1;
    if (character.breakAfter == Break::Allowed) allowedEnd = i + 1;
  }
  return characters_.size();
}

// Leaves the lines hanging from y = 0 and starting at x = 0.
void TextLayout::BreakLines(const TextStyle& style) {
  lines_.clear();
  size_ = {};
  const float width = style.wraps ? box_.width : std::numeric_limits<float>::infinity();
  std::vector<std::size_t> ends;
  for (std::size_t first = 0; first < characters_.size(); first = ends.back()) ends.push_back(EndOfLine(first, width));
  if (style.wraps && style.balanced) Balance(ends, width);
  std::size_t first = 0;
  for (const std::size_t end : ends) AddLine(std::exchange(first, end), end, style);
  if (characters_.empty() || characters_.back().breakAfter == Break::Forced) {
    AddLine(characters_.size(), characters_.size(), style);
  }
}

void TextLayout::Classify(std::u16string_view units) {
  const auto unitOf = [&](std::size_t character) { return units[characters_[character].index]; };
  breakCosts_.assign(characters_.size(), WordCost);
  ordinary_.assign(characters_.size(), false);
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    const char16_t unit = unitOf(i);
    ordinary_[i] = !character.isSpace && !character.joined && character.Advance() > 0 && !IsIn(Closing, unit) &&
                   !IsIn(Opening, unit);
    const bool beforeOpening = i + 1 < characters_.size() && IsIn(Opening, unitOf(i + 1));
    if (IsIn(Closing, unit) || character.isSpace || beforeOpening) {
      breakCosts_[i] = 0;
    } else if (IsIn(Particles, unit)) {
      breakCosts_[i] = ParticleCost;
    }
  }
}

// Each paragraph that greedy wrapping gave more than one line is broken again into as many.
void TextLayout::Balance(std::vector<std::size_t>& ends, float width) const {
  std::vector<std::size_t> balanced;
  std::size_t first = 0;
  for (std::size_t line = 0; line < ends.size();) {
    std::size_t last = line;
    while (last + 1 < ends.size() && characters_[ends[last] - 1].breakAfter != Break::Forced) ++last;
    const std::size_t count = last - line + 1;
    if (count < 2 || !BalanceParagraph(first, ends[last], count, width, balanced)) {
      balanced.insert(balanced.end(), ends.begin() + static_cast<std::ptrdiff_t>(line),
                      ends.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
    first = ends[last];
    line = last + 1;
  }
  ends = std::move(balanced);
}

// The cheapest way to put the characters from `first` to `end` on `count` lines, found by trying every allowed break
// as the end of a line after each cheapest way to reach an earlier one. False when a word is too long for a line.
bool TextLayout::BalanceParagraph(std::size_t first, std::size_t end, std::size_t count, float width,
                                  std::vector<std::size_t>& ends) const {
  std::vector<std::size_t> places{first};
  for (std::size_t i = first; i + 1 < end; ++i) {
    if (characters_[i].breakAfter == Break::Allowed) places.push_back(i + 1);
  }
  places.push_back(end);

  std::vector<float> pens{0};
  std::vector<int> ordinaries{0};
  for (std::size_t i = first; i < end; ++i) {
    pens.push_back(pens.back() + characters_[i].Advance());
    ordinaries.push_back(ordinaries.back() + (ordinary_[i] ? 1 : 0));
  }
  const auto widthOf = [&](std::size_t from, std::size_t to) {
    while (to > from + 1 && characters_[to - 1].isSpace) --to;  // Spaces hang over the end.
    return pens[to - first] - pens[from - first];
  };
  const float em = characters_[end - 1].size;
  const float mean = widthOf(first, end) / static_cast<float>(count);

  struct Way {
    std::size_t lines = std::numeric_limits<std::size_t>::max();
    float cost = 0;
    std::size_t from = 0;
  };
  std::vector<Way> ways(places.size());
  ways[0].lines = 0;
  for (std::size_t to = 1; to < places.size(); ++to) {
    for (std::size_t from = to; from-- > 0;) {
      const float lineWidth = widthOf(places[from], places[to]);
      if (lineWidth > width + Slack) break;
      if (ways[from].lines == std::numeric_limits<std::size_t>::max()) continue;
      const float uneven = (lineWidth - mean) / em;
      const bool lone = ordinaries[places[to] - first] - ordinaries[places[from] - first] <= 1;
      const float cost = ways[from].cost + uneven * uneven +
                         (to + 1 < places.size() ? breakCosts_[places[to] - 1] : 0) + (lone ? LoneCost : 0);
      const Way way{.lines = ways[from].lines + 1, .cost = cost, .from = from};
      if (way.lines < ways[to].lines || (way.lines == ways[to].lines && way.cost < ways[to].cost)) ways[to] = way;
    }
  }
  if (ways.back().lines != count) return false;
  std::vector<std::size_t> chosen;
  for (std::size_t at = places.size() - 1; at > 0; at = ways[at].from) chosen.push_back(places[at]);
  ends.insert(ends.end(), chosen.rbegin(), chosen.rend());
  return true;
}

void TextLayout::AddLine(std::size_t first, std::size_t last, const TextStyle& style) {
  Line line{.start = IndexOf(first), .first = first, .last = last};
  if (first == last) line.size = characters_.empty() ? SaneFontSize(style.size) : characters_.back().size;
  const bool wrapped = last < characters_.size() && characters_[last - 1].breakAfter != Break::Forced;
  float pen = 0;
  for (const Character& character : CharactersOf(line)) {
    pen += character.Advance();
    if (!(wrapped && character.isSpace)) line.area.width = pen;
    line.size = std::max(line.size, character.size);
  }
  line.area.height = line.size * TextStyle::LineHeight;
  const float spacing = style.lineSpacing > 0 ? std::min(style.lineSpacing, WidestLineSpacing) : 0;
  size_.y += line.area.height * (lines_.empty() ? 1 : spacing);
  size_.x = std::max(size_.x, line.area.width);
  line.area.y = -size_.y;
  lines_.push_back(line);
}

// Looks for the largest whole size that fits, so that the atlas is not asked for every size in between.
void TextLayout::Shrink(const TextStyle& style) {
  const std::vector<Character> atFullSize = characters_;
  const float fullSize = SaneFontSize(style.size);
  const auto tryOut = [&](float size) {
    for (std::size_t i = 0; i < characters_.size(); ++i) characters_[i].size = atFullSize[i].size * size / fullSize;
    BreakLines(style);
    return FitsBox();
  };
  float best = std::min(SaneFontSize(style.shrinkTo), fullSize);
  for (float tooLarge = fullSize; std::floor(best) + 1 < tooLarge;) {
    const float size = std::max(std::floor((best + tooLarge) / 2), std::floor(best) + 1);
    (tryOut(size) ? best : tooLarge) = size;
  }
  tryOut(best);
}

void TextLayout::Truncate() {
  const auto cut = std::find_if(lines_.begin() + 1, lines_.end(),
                                [this](const Line& line) { return -line.area.y > box_.height + Slack; });
  if (cut == lines_.end()) return;
  visibleCount_ = cut->start;
  characters_.resize(cut->first);
  std::erase_if(extras_, [this](const ExtraGlyph& extra) { return extra.character >= characters_.size(); });
  lines_.erase(cut, lines_.end());
  size_ = {0, -lines_.back().area.y};
  for (const Line& line : lines_) size_.x = std::max(size_.x, line.area.width);
}

void TextLayout::Place(Align align) {
  const Vec2 anchor = ToPoint(align);
  const float top = box_.y + size_.y + (box_.height - size_.y) * anchor.y;
  for (Line& line : lines_) {
    line.area.x = box_.x + (anchor.x > 0 ? (box_.width - line.area.width) * anchor.x : 0);
    line.area.y += top;
    line.baseline = line.area.y + line.size * Descent;
    if (turns_) {
      PlaceInReadingOrder(line);
      continue;
    }
    float pen = line.area.x;
    for (std::size_t i = line.first; i < line.last; ++i) {
      characters_[i].x = pen;
      pen += characters_[i].Advance();
    }
  }
}

// From the highest level down to the lowest odd one, each stretch at that level or above is turned round; what then
// stands from left to right is placed so.
void TextLayout::PlaceInReadingOrder(const Line& line) {
  std::vector<std::size_t> order(line.last - line.first);
  std::iota(order.begin(), order.end(), line.first);
  const auto levelOf = [this](std::size_t character) { return characters_[character].level; };
  std::uint8_t highest = 0, lowestOdd = std::numeric_limits<std::uint8_t>::max();
  for (const std::size_t i : order) {
    highest = std::max(highest, levelOf(i));
    if (levelOf(i) % 2 != 0) lowestOdd = std::min(lowestOdd, levelOf(i));
  }
  for (std::uint8_t level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto from = order.begin(); from != order.end();) {
      from = std::find_if(from, order.end(), [&](std::size_t i) { return levelOf(i) >= level; });
      const auto to = std::find_if(from, order.end(), [&](std::size_t i) { return levelOf(i) < level; });
      std::reverse(from, to);
      from = to;
    }
  }
  float pen = line.area.x;
  for (const std::size_t i : order) {
    characters_[i].x = pen;
    pen += characters_[i].Advance();
  }
}

const TextLayout::Line& TextLayout::LineAt(std::size_t index) const {
  return *(std::upper_bound(lines_.begin() + 1, lines_.end(), index,
                            [](std::size_t at, const Line& line) { return at < line.start; }) -
           1);
}

Rect TextLayout::CaretAt(std::size_t index, bool trailing) const {
  const Line* line = &LineAt(index);
  if (trailing && line != lines_.data() && line->start == index) --line;
  float x = line->area.x;
  for (const Character& character : CharactersOf(*line)) {
    // Before a character that reads from right to left is at its right.
    const bool turned = character.level % 2 != 0;
    if (character.index < index) x = character.x + (turned ? 0 : character.Advance());
    if (turned && character.index == index)
      return {character.x + character.Advance(), line->area.y, 0, line->area.height};
  }
  return {x, line->area.y, 0, line->area.height};
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
  const auto line =
      std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& above) { return point.y >= above.area.y; });
  std::size_t lastPlace = line->start;
  if (turns_) return IndexInReadingOrder(*line, point.x);
  for (const Character& character : CharactersOf(*line)) {
    if (character.joined) continue;
    if (point.x < character.x + character.Advance() / 2) return character.index;
    lastPlace = character.index;
  }
  // The place after a line's last character is already on the next line.
  return line + 1 == lines_.end() ? visibleCount_ : lastPlace;
}

}  // namespace engine

namespace engine {

// The nearest edge of a character as it stands: its left for one that reads from left to right, which is the place
// before it, and the place after it for one that reads the other way.
std::size_t TextLayout::IndexInReadingOrder(const Line& line, float x) const {
  const std::span<const Character> characters = CharactersOf(line);
  std::size_t best = line.start;
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const Character& character = characters[i];
    if (character.joined) continue;
    std::size_t after = i + 1;
    while (after < characters.size() && characters[after].joined) ++after;
    const std::size_t before = character.index;
    const std::size_t behind = after < characters.size() ? characters[after].index : IndexOf(line.last);
    const bool turned = character.level % 2 != 0;
    for (const auto& [edge, place] : {std::pair{character.x, turned ? behind : before},
                                      std::pair{character.x + character.Advance(), turned ? before : behind}}) {
      if (std::abs(x - edge) < nearest) {
        nearest = std::abs(x - edge);
        best = place;
      }
    }
  }
  // The place after a line's last character is already on the next line.
  if (&line == &lines_.back() || best < IndexOf(line.last)) return best;
  const auto last = std::find_if(characters.rbegin(), characters.rend(), [](const Character& c) { return !c.joined; });
  return last == characters.rend() ? line.start : last->index;
}

}  // namespace engine
