/*
 * Converts between UTF-8 and UTF-16, with broken input turned into Replacement instead of failing.
 * ToUtf16 repairs through ValidUtf8 when needed, ToUtf8 walks its units with NextCodePoint, and
 * the length and prefix functions both go through ToUtf16.
 */
#include "engine/core/utf.h"

#include <utf8.h>

#include <iterator>

namespace engine {

constexpr char32_t Replacement = 0xFFFD;

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), Replacement);
  return valid;
}

std::u16string ToUtf16(std::string_view text) {
  // Recurses once at most, since the repaired text passes the check.
  if (!utf8::is_valid(text.begin(), text.end())) return ToUtf16(ValidUtf8(text));
  std::u16string units;
  utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size();) utf8::unchecked::append(NextCodePoint(text, i), std::back_inserter(bytes));
  return bytes;
}

std::size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string Utf16Prefix(std::string_view text, std::size_t units) {
  const std::u16string all = ToUtf16(text);
  // For "a" and an emoji, three units, a prefix of 2 would end before the low half at index 2, so
  // it becomes 1.
  if (units < all.size() && IsLowSurrogate(all[units])) --units;
  return ToUtf8(std::u16string_view(all).substr(0, units));
}

char32_t NextCodePoint(std::u16string_view text, std::size_t& index) {
  const char16_t first = text.at(index++);
  if (IsHighSurrogate(first) && index < text.size() && IsLowSurrogate(text[index])) {
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first & 0x3FF) << 10) + (text[index++] & 0x3FF);
  }
  return IsHighSurrogate(first) || IsLowSurrogate(first) ? Replacement : first;
}

}  // namespace engine
