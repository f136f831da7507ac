#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers from table and configuration texts, and the plain text operations that go with them. Nothing here raises.
namespace Corvane::Tools::StringTools {

// What the To... functions answer for a text that does not parse. A real -1 cannot be told from it.
inline constexpr int Failure = -1;

// The number in `s`, which may have white space around it and a sign; none when there is more, or it does not fit.
// For int, std::int64_t, std::uint64_t, float and double.
template <class Number>
std::optional<Number> TryParse(std::string_view s);

int ToInt(std::string_view s);
int ToInt(std::optional<std::string_view> s, int base);  // Base 2, 8, 10 or 16. No text at all is 0.
std::int64_t ToLong(std::string_view s);
float ToFloat(std::string_view s);
double ToDouble(std::string_view s);

inline bool NullOrEmpty(std::optional<std::string_view> s) { return !s || s->empty(); }

// Without the white space at both ends, the ideographic space and Unicode's other spaces included.
std::string_view Trim(std::string_view s);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view s, std::string_view separator, EmptyPieces empty = EmptyPieces::Keep);

// Every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view s);

}  // namespace Corvane::Tools::StringTools
