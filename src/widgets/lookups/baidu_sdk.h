#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "widgets/lookups/lookup_settings.h"

// The map service's key, and the text codings that go with its answers.
namespace Corvane::Baidu::BaiduSDK {

inline std::string& AK() { return LookupSettings::Instance().AK; }

// Resolves the escapes of a regular expression: \u4e2d, \x41, \101, \cA, \n and its kin; any other mark after a
// backslash stands for itself. Raises std::invalid_argument for an unknown or unfinished escape.
std::string UnescapeUnicode(std::string_view str);
// Every UTF-16 unit as \uxxxx.
std::string EscapeUnicode(std::string_view str);

// UTF-8 bytes as pairs of hex digits, and back; an odd last character is ignored. For a missing or unreadable text
// both log a warning and answer with an empty one.
std::string Str2ASCII(std::optional<std::string_view> str);
std::string ASCII2Str(std::optional<std::string_view> textAscii);

}  // namespace Corvane::Baidu::BaiduSDK
