#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/characters.h"

namespace engine {

// A text broken into lines and placed in a rectangle. Nothing is rasterised for it, and it is the same at every window
// size. An index counts UTF-16 units of the text as it was given, tags included.
class TextLayout {
 public:
  struct Line {
    std::size_t start = 0;            // The index of its first character; the text's length for an empty last line.
    std::size_t first = 0, last = 0;  // Its part of Characters(), `last` excluded.
    float size = 0;                   // The largest font size on it.
    Rect area;
    float baseline = 0;
  };

  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // The room that a text needs at its full size when it may be `width` wide, in whole units.
  static Vec2 Measure(std::string_view text, TextStyle style, float width = std::numeric_limits<float>::max());

  const Rect& Box() const { return box_; }
  Vec2 Size() const { return size_; }  // Of the lines that are shown.
  bool FitsBox() const;

  // The lines that are shown: at least one, even for an empty text.
  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::size_t> LineStarts() const;
  std::span<const Character> Characters() const { return characters_; }
  std::span<const Character> CharactersOf(const Line& line) const;
  // The glyphs that a cluster has over its units, after those of all characters.
  std::span<const ExtraGlyph> Extras() const { return extras_; }
  // How many units from the start are shown: all of them, unless lines were truncated.
  std::size_t VisibleCount() const { return visibleCount_; }

  // For editing: the place before the character at `index`, as high as its line and without width (`trailing`: after
  // the character before it, which differs where a line was broken in between),
  Rect CaretAt(std::size_t index, bool trailing = false) const;
  // the line that it is on,
  const Line& LineAt(std::size_t index) const;
  // and the place nearest to a point.
  std::size_t IndexAt(Vec2 point) const;

 private:
  std::size_t IndexOf(std::size_t character) const;
  std::size_t EndOfLine(std::size_t first, float width) const;
  void BreakLines(const TextStyle& style);
  void Classify(std::u16string_view units);
  void Balance(std::vector<std::size_t>& ends, float width) const;
  bool BalanceParagraph(std::size_t first, std::size_t end, std::size_t count, float width,
                        std::vector<std::size_t>& ends) const;
  void AddLine(std::size_t first, std::size_t last, const TextStyle& style);
  void Shrink(const TextStyle& style);
  void Truncate();
  void Place(Align align);
  void PlaceInReadingOrder(const Line& line);
  std::size_t IndexInReadingOrder(const Line& line, float x) const;

  Rect box_;
  std::vector<Character> characters_;
  std::vector<ExtraGlyph> extras_;
  bool turns_ = false;  // Some of it reads from right to left.
  // For balanced lines only: what a break after each character costs, and whether it is more than a mark.
  std::vector<float> breakCosts_;
  std::vector<bool> ordinary_;
  std::vector<Line> lines_;
  Vec2 size_{};
  std::size_t visibleCount_ = 0;
};

}  // namespace engine
