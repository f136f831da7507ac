#pragma once

#include <string>
#include <string_view>

// Texts as they travel to and from the level server.
namespace Base64Helper {

enum class Encoding { Utf8, Utf16 };  // The latter with its low bytes first.

std::string Base64Encode(std::string_view text);
std::string Base64Encode(Encoding encoding, std::string_view text);

// Also reads a text whose punctuation is percent-escaped in lower case. What is not Base64 comes back as it is.
std::string Base64Decode(std::string_view text);
// Raises std::invalid_argument for what is not Base64.
std::string Base64Decode(Encoding encoding, std::string_view text);

}  // namespace Base64Helper
