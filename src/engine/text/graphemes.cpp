/*
 * Finds where characters as a reader sees them begin and end, by asking ICU's character break
 * iterator. The searches settle the ends of the text first and then open an iterator of their own,
 * so no state is kept between calls. If none can be made, steps by code point take its place.
 * Snapping and prefixes build on the UTF-16 searches.
 */
#include "engine/text/graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

#include "engine/core/utf.h"

namespace engine {
namespace {

using ClusterIterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;
using ClusterText = std::unique_ptr<UText, decltype(&utext_close)>;

// A character iterator over `text`, or nothing if the library could not make one.
ClusterIterator ClusterIteratorOver(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator reads the units where they lie, so `text` must outlive it.
  ClusterIterator breaks(ubrk_open(UBRK_CHARACTER, "", text.data(), static_cast<int32_t>(text.size()), &status),
                         ubrk_close);
  if (U_FAILURE(status)) return {nullptr, ubrk_close};
  return breaks;
}

// Over UTF-8 the iterator counts in bytes; `text` lives as long as it does.
struct Utf8ClusterIterator {
  explicit Utf8ClusterIterator(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    utext.reset(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    if (U_SUCCESS(status)) breaks.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(breaks.get(), utext.get(), &status);
    // Callers test only `breaks`, so a failure at any step has to leave it null, even if the
    // iterator itself was opened.
    if (U_FAILURE(status)) breaks.reset();
  }

  // Declared before the iterator, so that it is destroyed after it.
  ClusterText utext{nullptr, utext_close};
  ClusterIterator breaks{nullptr, ubrk_close};
};

// Should the library fail, each code point counts as a character: no worse than a text field that knows no clusters.
std::size_t CodePointAfter(std::u16string_view text, std::size_t place) {
  NextCodePoint(text, place);
  return place;
}

std::size_t CodePointBefore(std::u16string_view text, std::size_t place) {
  // `place` must be above 0, or this wraps round. With a surrogate pair in units 0 and 1, place 2
  // becomes 1 and then 0.
  --place;
  return place > 0 && IsLowSurrogate(text[place]) && IsHighSurrogate(text[place - 1]) ? place - 1 : place;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CodePointStartBefore(std::string_view text, std::size_t byte) {
  do --byte;
  while (byte > 0 && IsContinuationByte(text[byte]));
  return byte;
}

// The last boundary before `place`, which begins in the code point that starts at `start`. The library moves a place
// inside a code point to its start before it looks, and would then miss a boundary right there.
std::size_t Preceding(UBreakIterator* breaks, std::size_t place, std::size_t start) {
  const auto at = static_cast<int32_t>(start);
  // With a pair in units 1 and 2 and `place` 2, `start` is 1. A boundary at 1 is the answer, but
  // ubrk_preceding from 1 would go on to 0.
  if (start < place && ubrk_isBoundary(breaks, at)) return start;
  const int32_t found = ubrk_preceding(breaks, at);
  return found == UBRK_DONE ? 0 : static_cast<std::size_t>(found);
}

std::size_t Following(UBreakIterator* breaks, std::size_t place, std::size_t end) {
  const int32_t found = ubrk_following(breaks, static_cast<int32_t>(place));
  return found == UBRK_DONE ? end : static_cast<std::size_t>(found);
}

}  // namespace

std::size_t NextGrapheme(std::u16string_view text, std::size_t place) {
  if (place >= text.size()) return text.size();
  const ClusterIterator breaks = ClusterIteratorOver(text);
  if (!breaks) return CodePointAfter(text, place);
  return Following(breaks.get(), place, text.size());
}

std::size_t PreviousGrapheme(std::u16string_view text, std::size_t place) {
  place = std::min(place, text.size());
  if (place == 0) return 0;
  const ClusterIterator breaks = ClusterIteratorOver(text);
  if (!breaks) return CodePointBefore(text, place);
  // At the end of the text there is no unit at `place` to read, so the size is compared first.
  const bool insidePair = place < text.size() && IsLowSurrogate(text[place]) && IsHighSurrogate(text[place - 1]);
  return Preceding(breaks.get(), place, insidePair ? place - 1 : place);
}

std::size_t NextGrapheme(std::string_view text, std::size_t byte) {
  if (byte >= text.size()) return text.size();
  const Utf8ClusterIterator breaks(text);
  if (!breaks.breaks) {
    do ++byte;
    while (byte < text.size() && IsContinuationByte(text[byte]));
    return byte;
  }
  return Following(breaks.breaks.get(), byte, text.size());
}

std::size_t PreviousGrapheme(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  if (byte == 0) return 0;
  // Goes back to the first byte of the code point that `byte` lies in. In "aé" (61 C3 A9) byte 2
  // gives 1, while byte 3 is the end and stays 3.
  std::size_t start = byte;
  while (start > 0 && start < text.size() && IsContinuationByte(text[start])) --start;
  const Utf8ClusterIterator breaks(text);
  // From inside a code point its own start is already the place before; otherwise a whole code
  // point is stepped over.
  if (!breaks.breaks) return start < byte ? start : CodePointStartBefore(text, byte);
  return Preceding(breaks.breaks.get(), byte, start);
}

bool IsGraphemeBoundary(std::u16string_view text, std::size_t place) {
  // Both ends are boundaries, also in an empty text; a place beyond the end is not.
  if (place == 0 || place >= text.size()) return place == 0 || place == text.size();
  const ClusterIterator breaks = ClusterIteratorOver(text);
  if (!breaks) return !IsLowSurrogate(text[place]) || !IsHighSurrogate(text[place - 1]);
  return ubrk_isBoundary(breaks.get(), static_cast<int32_t>(place)) != 0;
}

std::size_t SnappedToGrapheme(std::u16string_view text, std::size_t place) {
  if (place >= text.size()) return text.size();
  return IsGraphemeBoundary(text, place) ? place : PreviousGrapheme(text, place);
}

std::size_t GraphemePrefixLength(std::u16string_view text, std::size_t units) {
  // With a letter and then an emoji of two units, `units` 2 falls inside the emoji and gives 1.
  return SnappedToGrapheme(text, std::min(units, text.size()));
}

std::string GraphemePrefix(std::string_view text, std::size_t units) {
  const std::u16string all = ToUtf16(text);
  return ToUtf8(std::u16string_view(all).substr(0, GraphemePrefixLength(all, units)));
}

}  // namespace engine
