#pragma once

#include <any>
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/numbers/big_integer.h"
#include "framework/time/stored_date.h"
#include "framework/tools/change_type.h"

namespace Corvane {

// A decimal number of any size with a chosen count of fraction digits: _i + _f / 10^_p, both parts carrying the sign.
// Arithmetic works at the higher precision of its operands and cuts off what lies beyond; it never rounds. A negative
// precision counts as 0. Failures raise a std::exception.
class BigFloat {
 public:
  static constexpr int DefaultPrecision = 6;  // Of a value made from a binary floating-point number.
  static constexpr int ParsedPrecision = -1;  // For Parse: as many digits as the text has.
  static const BigFloat One, Zero, MinusOne;
  // The marks of the text form: before the exponent, and before the fraction.
  static constexpr std::array<std::string_view, 2> EStrArray = {"e", "E"};
  static constexpr std::array<std::string_view, 1> DotStrArray = {"."};
  // The largest finite single and double precision numbers, and their negatives, as whole numbers: what the
  // conversions to float, double and Decimal accept as the integer part.
  static const BigInteger Max_Float_BigInteger, Min_Float_BigInteger, Max_Double_BigInteger, Min_Double_BigInteger;

  BigInteger _i;
  BigInteger _f;
  int _p = 0;

  BigFloat() = default;
  // Drops surplus low digits of the fraction: (1, 123, 2) is 1.12.
  BigFloat(BigInteger integer, BigInteger fraction, int precision);
  BigFloat(BigInteger integer, int precision = 0) : BigFloat(std::move(integer), 0, precision) {}
  BigFloat(std::integral auto integer, int precision = 0) : BigFloat(BigInteger(integer), precision) {}
  BigFloat(std::floating_point auto d, int precision = DefaultPrecision)
      : BigFloat(FromDouble(static_cast<double>(d), precision)) {}
  // "-12.50", ".5", "1.5e-3".
  explicit BigFloat(std::string_view text);

  static BigFloat Parse(std::string_view text, int precision = ParsedPrecision);
  static bool TryParse(std::string_view text, BigFloat& value, int precision = ParsedPrecision);
  // Like Parse, but with one message for every failure.
  static BigFloat FromText(std::string_view text);
  std::string ToString() const;  // Without trailing zeros.

  // Rounding goes half away from zero.
  static BigFloat ChangePrecision(const BigFloat& value, int newPrecision, bool round);
  static BigInteger Round(const BigFloat& value);
  static BigFloat Round(const BigFloat& value, int newPrecision);  // Never raises the precision.
  static BigFloat Pow(const BigFloat& value, int exponent);        // Exact: the precision grows with it.
  static BigFloat Log(const BigFloat& value, int base);
  static BigFloat Abs(const BigFloat& value);
  static BigFloat Clamp(const BigFloat& current, const BigFloat& min, const BigFloat& max);  // Bounds in any order.
  static BigFloat Lerp(const BigFloat& from, const BigFloat& to, float rate, bool extend = false);
  static BigFloat Min(std::span<const BigFloat> values);  // 0 for none.
  static BigFloat Max(std::span<const BigFloat> values);

  friend BigFloat operator+(const BigFloat& a, const BigFloat& b);
  friend BigFloat operator-(const BigFloat& a, const BigFloat& b) { return a + -b; }
  friend BigFloat operator*(const BigFloat& a, const BigFloat& b);
  friend BigFloat operator/(const BigFloat& a, const BigFloat& b);
  BigFloat operator-() const { return {-_i, -_f, _p}; }
  // These two bind more loosely than everything above; put them in parentheses.
  BigFloat operator^(int exponent) const { return Pow(*this, exponent); }
  BigFloat operator|(int base) const { return Log(*this, base); }

  // By value: 1.5 equals 1.50.
  bool operator==(const BigFloat& other) const { return CompareTo(other) == 0; }
  std::weak_ordering operator<=>(const BigFloat& other) const { return CompareTo(other) <=> 0; }
  int CompareTo(const BigFloat& other) const;
  int CompareTo(const std::any& other) const;  // By its text; 0 when that is no number.
  bool Equals(const BigInteger& integer) const { return _i == integer && _f == 0; }
  bool Equals(const std::any& other) const;  // Only another BigFloat can be equal.
  std::size_t GetHashCode() const { return std::hash<std::string>()(ToString()); }

  // The conversions to whole numbers drop the fraction. All of them raise when the value does not fit.
  explicit operator int() const;
  explicit operator std::int64_t() const;
  explicit operator BigInteger() const { return _i; }
  explicit operator float() const { return ToSingle(); }
  explicit operator double() const { return ToDouble(); }
  explicit operator Decimal() const { return ToDecimal(); }

  static std::type_index GetTypeCode() { return typeid(std::any); }
  bool ToBoolean() const { return _i == 1; }
  char16_t ToChar() const { return ToUInt16(); }
  std::int8_t ToSByte() const;
  std::uint8_t ToByte() const;
  std::int16_t ToInt16() const;
  std::uint16_t ToUInt16() const;
  std::int32_t ToInt32() const;
  std::uint32_t ToUInt32() const;
  std::int64_t ToInt64() const;
  std::uint64_t ToUInt64() const;
  float ToSingle() const;
  double ToDouble() const;
  Decimal ToDecimal() const;
  [[noreturn]] StoredDate ToDateTime() const;
  std::any ToType(std::type_index type) const;

 private:
  static BigFloat FromDouble(double d, int precision);
  static BigFloat FromScaled(const BigInteger& scaled, int precision);
  // The value times 10^precision, for a precision no lower than its own.
  BigInteger Scaled(int precision) const;
};

namespace Tools::StringTools {

// -1 when the text does not parse.
BigFloat ToBigFloat(std::string_view s);

}  // namespace Tools::StringTools
}  // namespace Corvane
