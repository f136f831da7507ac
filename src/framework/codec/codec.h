#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests and the text forms of bytes. Bytes are held in strings.
namespace Corvane::Codec {

std::string Md5Hex(std::string_view bytes);   // 32 lower-case digits.
std::string Sha1Hex(std::string_view bytes);  // 40 lower-case digits.

std::string ToBase64(std::string_view bytes);
// None unless the text, without its white space, is in the standard alphabet and correctly padded.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Corvane::Codec
