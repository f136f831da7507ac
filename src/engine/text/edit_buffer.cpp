#include "engine/text/edit_buffer.h"

#include <algorithm>

#include "engine/core/utf.h"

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
  for (const char16_t unit : text) {
    const std::size_t needed = before.size() + after.size() + (IsHighSurrogate(unit) ? 2 : 1);
    if (rules.limit > 0 && needed > static_cast<std::size_t>(rules.limit)) break;
    if (Allows(unit, before, after)) before += unit;
  }
  // A refused key must not wipe out the selection.
  if (before.size() == SelectionBegin()) return;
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

std::size_t EditBuffer::BeforeCaret() const { return caret_ > 0 ? Snapped(caret_ - 1) : 0; }

std::size_t EditBuffer::AfterCaret() const {
  std::size_t place = caret_;
  if (place < units_.size()) NextCodePoint(units_, place);
  return place;
}

void EditBuffer::MoveCaret(std::size_t place, bool selecting) {
  caret_ = Snapped(place);
  if (!selecting) anchor_ = caret_;
}

std::size_t EditBuffer::SelectionBegin() const { return std::min(caret_, anchor_); }

std::size_t EditBuffer::SelectionEnd() const { return std::max(caret_, anchor_); }

std::u16string_view EditBuffer::Selection() const {
  return std::u16string_view(units_).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

std::size_t EditBuffer::Snapped(std::size_t place) const {
  if (place >= units_.size()) return units_.size();
  return place > 0 && IsLowSurrogate(units_[place]) ? place - 1 : place;
}

}  // namespace engine
