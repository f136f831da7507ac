/*
 * Converts texts to Base64 and back, by way of their bytes in UTF-8 or in UTF-16 with the low byte
 * first. The decoder without an encoding forgives escapes and plain text, while the one with an
 * encoding throws.
 */
#include "levels/client/base64_helper.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/core/utf.h"
#include "framework/codec/codec.h"
#include "framework/tools/string_tools.h"

using namespace Corvane;

namespace Base64Helper {
namespace {

constexpr std::string_view EscapedPunctuation = "!#$&'()*+,/:;=?@[]";
constexpr char16_t Replacement = 0xFFFD;

std::string BytesOf(Encoding encoding, std::string_view text) {
  if (encoding == Encoding::Utf8) return std::string(text);
  std::string bytes;
  // The low byte goes first: "A" becomes 41 00 in hex.
  for (const char16_t unit : engine::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string TextOf(Encoding encoding, std::string_view bytes) {
  if (encoding == Encoding::Utf8) return engine::ValidUtf8(bytes);
  // Read as unsigned, since a negative char would spread its sign over the high byte when the two
  // are joined.
  const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  std::u16string units;
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // An odd last byte has no partner and becomes the replacement character.
    units += at + 1 < bytes.size() ? static_cast<char16_t>(byte(at) | byte(at + 1) << 8) : Replacement;
  }
  return engine::ToUtf8(units);
}

}  // namespace

std::string Base64Encode(std::string_view text) { return Base64Encode(Encoding::Utf8, text); }
std::string Base64Encode(Encoding encoding, std::string_view text) { return Codec::ToBase64(BytesOf(encoding, text)); }

std::string Base64Decode(std::string_view text) {
  std::string unescaped(text);
  for (const char mark : EscapedPunctuation) {
    // Turns "%3d" back into "=", so "SGk%3d" is read as "SGk=", which is "Hi".
    unescaped = Tools::StringTools::Replace(unescaped, fmt::format("%{:02x}", int{mark}), {&mark, 1});
  }
  const std::optional<std::string> bytes = Codec::FromBase64(unescaped);
  return bytes ? TextOf(Encoding::Utf8, *bytes) : std::string(text);
}

std::string Base64Decode(Encoding encoding, std::string_view text) {
  const std::optional<std::string> bytes = Codec::FromBase64(text);
  if (!bytes) throw std::invalid_argument("文本不是Base64格式");
  return TextOf(encoding, *bytes);
}

}  // namespace Base64Helper
