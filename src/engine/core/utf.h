#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is stored as UTF-8 and counted in UTF-16 units. None of these raises: what is broken becomes U+FFFD.
namespace engine {

std::string ValidUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

std::size_t Utf16Length(std::string_view text);
// The first `units` UTF-16 units, or one fewer where that would cut a surrogate pair in two.
std::string Utf16Prefix(std::string_view text, std::size_t units);

constexpr bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
constexpr bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

// The code point that begins at `index`, which moves past it.
char32_t NextCodePoint(std::u16string_view text, std::size_t& index);

}  // namespace engine
