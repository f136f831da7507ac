#include "widgets/lookups/baidu_sdk.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf.h"

namespace Corvane::Baidu::BaiduSDK {
namespace {

using namespace engine;

constexpr const char* MissingText = "the text is missing";

// Each Take... consumes what it reads from the front of `rest`.
char16_t TakeUnit(std::u16string_view& rest) {
  if (rest.empty()) throw std::invalid_argument("an escape is cut short");
  const char16_t unit = rest.front();
  rest.remove_prefix(1);
  return unit;
}

char16_t TakeHex(std::u16string_view& rest, std::size_t count) {
  const std::string digits = ToUtf8(rest.substr(0, count));
  const char* end = digits.data() + digits.size();
  std::uint16_t value = 0;
  if (rest.size() < count || std::from_chars(digits.data(), end, value, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {} hex digits", digits, count));
  }
  rest.remove_prefix(count);
  return value;
}

bool BeginsWithOctal(std::u16string_view rest) { return !rest.empty() && rest.front() >= u'0' && rest.front() <= u'7'; }

char16_t TakeOctal(std::u16string_view& rest) {
  int value = 0;
  for (int digits = 0; digits < 3 && BeginsWithOctal(rest); ++digits) value = value * 8 + (TakeUnit(rest) - u'0');
  return static_cast<std::uint8_t>(value);
}

bool IsAsciiLetter(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }

char16_t TakeControl(std::u16string_view& rest) {
  constexpr char16_t ControlBits = 0x1F;
  const char16_t unit = TakeUnit(rest);
  if (!IsAsciiLetter(unit) && (unit < u'@' || unit > u'_')) throw std::invalid_argument("no such control character");
  return unit & ControlBits;
}

// What follows a backslash.
char16_t TakeEscape(std::u16string_view& rest) {
  constexpr std::u16string_view Letters = u"abefnrtv", Meanings = u"\a\b\x1B\f\n\r\t\v";
  if (BeginsWithOctal(rest)) return TakeOctal(rest);
  const char16_t unit = TakeUnit(rest);
  if (unit == u'u') return TakeHex(rest, 4);
  if (unit == u'x') return TakeHex(rest, 2);
  if (unit == u'c') return TakeControl(rest);
  if (const std::size_t index = Letters.find(unit); index != Letters.npos) return Meanings[index];
  if (IsAsciiLetter(unit) || unit == u'8' || unit == u'9' || unit == u'_')
    throw std::invalid_argument("unknown escape");
  return unit;
}

}  // namespace

std::string UnescapeUnicode(std::string_view str) {
  const std::u16string units = ToUtf16(str);
  std::u16string resolved;
  for (std::u16string_view rest = units; !rest.empty();) {
    const char16_t unit = TakeUnit(rest);
    resolved += unit == u'\\' ? TakeEscape(rest) : unit;
  }
  return ToUtf8(resolved);
}

std::string EscapeUnicode(std::string_view str) {
  std::string escaped;
  for (const unsigned unit : ToUtf16(str)) escaped += fmt::format("\\u{:04x}", unit);
  return escaped;
}

std::string Str2ASCII(std::optional<std::string_view> str) {
  if (!str) {
    LogWarning("含中文字符串转ASCII异常{}", MissingText);
    return {};
  }
  std::string digits;
  for (const char byte : *str) digits += fmt::format("{:02X}", static_cast<std::uint8_t>(byte));
  return digits;
}

std::string ASCII2Str(std::optional<std::string_view> textAscii) {
  try {
    if (!textAscii) throw std::invalid_argument(MissingText);
    const std::u16string digits = ToUtf16(*textAscii);
    std::string bytes;
    for (std::u16string_view rest = digits; rest.size() >= 2;) bytes += static_cast<char>(TakeHex(rest, 2));
    return ValidUtf8(bytes);
  } catch (const std::invalid_argument& failure) {
    LogWarning("ASCII转含中文字符串异常{}", failure.what());
    return {};
  }
}

}  // namespace Corvane::Baidu::BaiduSDK
