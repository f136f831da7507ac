#include "engine/text/edit_buffer.h"

#include <algorithm>

#include "engine/core/utf.h"
#include "engine/text/graphemes.h"

namespace engine {

void EditBuffer::Assign(std::u16string_view text) {
  const std::size_t caret = caret_;
  units_.clear();
  MoveCaret(0);
  Insert(text);
  MoveCaret(caret);
}

void EditBuffer::Insert(std::u16string_view text) {
  std::u16string before = units_.substr(0, SelectionBegin());
  const std::u16string after = units_.substr(SelectionEnd());
  const std::size_t kept = before.size();
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    NextCodePoint(text, i);
    if (Allows(text[start], before, after)) before.append(text.substr(start, i - start));
  }
  // Past the limit goes all of a character that it cuts: a family, flag or accented letter is never left in pieces. A
  // mark that would join the last character kept is refused with it; what was there before is never taken away.
  if (rules.limit > 0) {
    const std::size_t limit = static_cast<std::size_t>(rules.limit);
    const std::size_t fits = limit > after.size() ? GraphemePrefixLength(before, limit - after.size()) : 0;
    before.resize(std::max(kept, fits));
  }
  // A refused key must not wipe out the selection.
  if (before.size() == kept) return;
  units_ = before + after;
  MoveCaret(before.size());
}

bool EditBuffer::Allows(char16_t unit, std::u16string_view before, std::u16string_view after) const {
  if (rules.integer) {
    return !after.starts_with(u'-') && ((unit >= u'0' && unit <= u'9') || (unit == u'-' && before.empty()));
  }
  if (unit == u'\n' || unit == u'\u2028' || unit == u'\u2029') return rules.lineBreaks;
  return unit >= u' ' && unit != u'\x7F';
}

void EditBuffer::EraseTo(std::size_t place) {
  if (!HasSelection()) MoveCaret(place, true);
  units_.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
  MoveCaret(SelectionBegin());
}

std::size_t EditBuffer::BeforeCaret() const { return PreviousGrapheme(units_, caret_); }

std::size_t EditBuffer::AfterCaret() const { return NextGrapheme(units_, caret_); }

void EditBuffer::MoveCaret(std::size_t place, bool selecting) {
  caret_ = Snapped(place);
  if (!selecting) anchor_ = caret_;
}

std::size_t EditBuffer::SelectionBegin() const { return std::min(caret_, anchor_); }

std::size_t EditBuffer::SelectionEnd() const { return std::max(caret_, anchor_); }

std::u16string_view EditBuffer::Selection() const {
  return std::u16string_view(units_).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

std::size_t EditBuffer::Snapped(std::size_t place) const { return SnappedToGrapheme(units_, place); }

}  // namespace engine
