/*
 * Reads numbers out of text and trims, splits and joins it. TryParse trims and passes the rest to
 * ParseWhole, which accepts a text only when all of it is the number; the To... functions turn an
 * empty result into Failure. Replace is a Split followed by a join, so the rules of Split decide
 * what it finds.
 */
#include "framework/tools/string_tools.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Corvane::Tools::StringTools {
namespace {

constexpr std::string_view Spaces[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                       "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                       "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                       "\u2029", "\u202F", "\u205F", "\u3000"};

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view s, Base... base) {
  // std::from_chars knows no plus sign, so "+5" is cut to "5". "+-5" keeps its plus and fails,
  // instead of passing as -5.
  if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), number, base...);
  // from_chars stops at the first odd character without an error, so "12a" is caught by comparing
  // `end`. It also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

template <class Number>
std::optional<Number> TryParse(std::string_view s) {
  return ParseWhole<Number>(Trim(s));
}

// The template body is visible in this file alone, so a type without a line here fails to link.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

int ToInt(std::string_view s) { return TryParse<int>(s).value_or(Failure); }
std::int64_t ToLong(std::string_view s) { return TryParse<std::int64_t>(s).value_or(Failure); }
float ToFloat(std::string_view s) { return TryParse<float>(s).value_or(Failure); }
double ToDouble(std::string_view s) { return TryParse<double>(s).value_or(Failure); }

int ToInt(std::optional<std::string_view> s, int base) {
  if (base != 2 && base != 8 && base != 10 && base != 16) return Failure;
  if (!s) return 0;
  // from_chars takes no "0x" itself. The sign test comes after this cut, so "0x-5" fails like "-5"
  // does. Nothing is trimmed in this overload: " 5" gives Failure.
  if (base == 16 && (s->starts_with("0x") || s->starts_with("0X"))) s->remove_prefix(2);
  if (base != 10 && s->starts_with('-')) return Failure;
  return ParseWhole<int>(*s, base).value_or(Failure);
}

std::string_view Trim(std::string_view s) {
  const auto isVisible = [](char letter) { return letter > ' ' && letter <= '~'; };
  std::size_t before = 0;
  // A pass goes through the table once, so "\t a" loses its tab first and needs a second pass for
  // the space. It ends when a pass removes nothing, or early when both ends are visible ASCII.
  while (!s.empty() && s.size() != before && !(isVisible(s.front()) && isVisible(s.back()))) {
    before = s.size();
    for (const std::string_view space : Spaces) {
      while (s.starts_with(space)) s.remove_prefix(space.size());
      while (s.ends_with(space)) s.remove_suffix(space.size());
    }
  }
  return s;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would match at 0 for ever; the whole text becomes the single piece
    // instead.
    const std::size_t end = separator.empty() ? std::string_view::npos : s.find(separator);
    const std::string_view piece = s.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    if (end == std::string_view::npos) return pieces;
    s.remove_prefix(end + separator.size());
  }
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  return fmt::format("{}", fmt::join(Split(s, from), to));
}

std::string ToLowerAscii(std::string_view s) {
  std::string lower(s);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace Corvane::Tools::StringTools
