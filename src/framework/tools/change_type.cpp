/*
 * Converts a value of one runtime type to another. Convert returns a value of the right type as it
 * is, otherwise asks TryConvert, and turns an empty answer into an exception. TryConvert takes
 * text first, then dates and big numbers, and sends plain numbers through long double as a common
 * middle form. WithType bridges from a runtime type_index to the templates that do each step.
 */
#include "framework/tools/change_type.h"

#include <fmt/chrono.h>

#include <boost/core/demangle.hpp>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/utf.h"
#include "framework/numbers/big_float.h"
#include "framework/time/stored_date.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Corvanes {
namespace {

using namespace std::chrono;
using namespace Tools;

// Every conversion below answers with an empty value when it does not apply.
template <class... Types>
struct TypeList {};
using Numbers = TypeList<bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                         std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal>;

// Exclusive: a magnitude of exactly this much no longer fits.
constexpr Decimal MaxDecimal = 0x1p96L;

// Calls `visit` with a value of the listed type that `type` names.
template <class... Types, class Visit>
std::any WithType(TypeList<Types...>, std::type_index type, Visit visit) {
  // Stays empty when the type is not in the list. The listed types are distinct, so at most one
  // visit runs; its argument carries only the type, and an std::any that it returns is assigned,
  // not nested.
  std::any result;
  ((type == typeid(Types) ? void(result = visit(Types{})) : void()), ...);
  return result;
}

template <class To>
std::any NumberAs(long double number) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::same_as<To, bool>) return number != 0;
  if constexpr (std::same_as<To, Decimal>) return std::abs(number) < MaxDecimal ? std::any(number) : std::any();
  // Rounded before the range check: for std::uint8_t, 255.4 becomes 255 and fits, while 255.5
  // becomes 256 and does not.
  if constexpr (std::integral<To>) number = std::nearbyint(number);
  const bool fits = number >= Limits::lowest() && number <= Limits::max();
  // A NaN fails both comparisons, so integers refuse it, while float and double take NaN and
  // infinities as they are. A finite 1e39 is too large for a float and gives empty.
  return fits || (Limits::has_infinity && !std::isfinite(number)) ? std::any(static_cast<To>(number)) : std::any();
}

template <class To>
std::any TextAs(std::string_view text) {
  if constexpr (std::same_as<To, bool>) {
    // Only the two words count, in any case; "1" is no boolean here.
    const std::string word = StringTools::ToLowerAscii(StringTools::Trim(text));
    return word == "true" || word == "false" ? std::any(word == "true") : std::any();
  } else if constexpr (std::same_as<To, char16_t>) {
    const std::u16string units = engine::ToUtf16(text);
    // A character outside the basic plane takes two UTF-16 units and is refused.
    return units.size() == 1 ? std::any(units[0]) : std::any();
  } else {
    using Whole = std::conditional_t<std::is_signed_v<To>, std::int64_t, std::uint64_t>;
    // Integers are parsed at 64 bits and narrowed by NumberAs, so "300" for std::uint8_t parses
    // and then fails the range check. Text for float and Decimal passes through double.
    const auto number = StringTools::TryParse<std::conditional_t<std::integral<To>, Whole, double>>(text);
    return number ? NumberAs<To>(*number) : std::any();
  }
}

template <class From>
std::string NumberText(From number) {
  if constexpr (std::same_as<From, bool>) {
    return number ? "True" : "False";
  } else if constexpr (std::same_as<From, char16_t>) {
    return engine::ToUtf8({&number, 1});
  } else {
    return fmt::format("{}", number);
  }
}

std::any TextAsDate(std::string_view text) {
  const std::string trimmed(StringTools::Trim(text));
  for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
    std::tm parts{};
    // The whole text must be used up, so a date followed by anything unexpected does not pass as a
    // bare date.
    if (strptime(trimmed.c_str(), format, &parts) != trimmed.c_str() + trimmed.size()) continue;
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    // strptime accepts day 30 in February; ok() refuses it.
    if (!date.ok()) break;
    return StoredDate::FromWallTime(local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) +
                                    seconds(parts.tm_sec));
  }
  return {};
}

std::string DateText(StoredDate date) {
  // The local time is handed over as if it were universal, because gmtime applies no zone; the
  // text thus shows the local clock. Fractions of a second are dropped.
  return fmt::format("{:%F %T}", fmt::gmtime(floor<seconds>(date.Local()).time_since_epoch().count()));
}

// The view points into `value` and is valid only as long as that lives. A null const char* counts
// as no text.
std::optional<std::string_view> TextIn(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<std::string_view>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value); text && *text) return *text;
  return std::nullopt;
}

std::any TryConvert(const std::any& value, std::type_index type) {
  const bool toText = type == typeid(std::string);
  if (const auto text = TextIn(value)) {
    if (toText) return std::string(*text);
    if (type == typeid(StoredDate)) return TextAsDate(*text);
    return WithType(Numbers(), type, [&]<class To>(To) { return TextAs<To>(*text); });
  }
  if (const auto* date = std::any_cast<StoredDate>(&value); date && toText) return DateText(*date);
  if (const auto* integer = std::any_cast<BigInteger>(&value); integer && toText) return integer->str();
  if (const auto* number = std::any_cast<BigFloat>(&value)) return number->ToType(type);

  // `wide` ends up holding the finished string when text is wanted, else a long double. For
  // example, the int 300 widens to 300.0, which NumberAs then refuses for std::uint8_t. A date or
  // BigInteger that gets here is not in Numbers and leaves it empty.
  const std::any wide = WithType(Numbers(), value.type(), [&]<class From>(From) {
    const auto number = std::any_cast<From>(value);
    return toText ? std::any(NumberText(number)) : std::any(static_cast<long double>(number));
  });
  if (toText || !wide.has_value()) return wide;
  return WithType(Numbers(), type, [&]<class To>(To) { return NumberAs<To>(std::any_cast<long double>(wide)); });
}

}  // namespace

std::any Convert(const std::any& value, std::type_index type) {
  // Also lets types through that no conversion knows, as long as nothing has to change.
  if (type == value.type()) return value;
  std::any converted = TryConvert(value, type);
  if (converted.has_value()) return converted;
  throw std::invalid_argument(fmt::format("this {} cannot be converted to {}",
                                          boost::core::demangle(value.type().name()),
                                          boost::core::demangle(type.name())));
}

}  // namespace Corvane::Corvanes
