/*
 * Turns text into a BigFloat and a BigFloat into text or built-in types. Parsing splits off the
 * exponent, reads the mantissa as two integers and then shifts the point, so no binary rounding
 * enters. The conversions outwards judge the range by the integer part alone and raise when it
 * does not fit; those to real types then add the fraction, while those to whole numbers ignore it.
 */
#include <fmt/format.h>

#include <boost/core/demangle.hpp>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/numbers/big_float.h"
#include "framework/tools/string_tools.h"

namespace Corvane {
namespace {

using namespace Tools;

BigFloat ParseMantissa(std::string_view mantissa, std::string_view text) {
  const std::vector<std::string> pieces = StringTools::Split(mantissa, BigFloat::DotStrArray[0]);
  if (pieces.size() > 2) {
    throw std::invalid_argument(fmt::format("传入的字符串[{}]无法转换为BigFloat类型,请检查格式是否错误", text));
  }
  const BigInteger integer = pieces[0].empty() ? 0 : ParseBigInteger(pieces[0]);
  // "5" and "5." both end here, with precision 0.
  if (pieces.size() == 1 || pieces[1].empty()) return integer;

  // With the point in front, trimming takes only the white space that ends the text; none of it counts as a digit.
  const std::string digits(StringTools::Trim(mantissa.substr(pieces[0].size())).substr(1));
  // When only white space follows the point, digits is empty and the 0 alone still gives a number
  // to parse.
  const BigInteger fraction = ParseBigInteger("0" + digits);
  // The sign comes from the text because the integer part of "-0.5" is 0, which cannot carry it.
  const bool negative = StringTools::Trim(pieces[0]).starts_with('-');
  // The count of digits gives the precision, so "1.05" is 1 and 5 at precision 2. A fraction of
  // zeros only is dropped: "3.000" has precision 0.
  return {integer, negative ? -fraction : fraction, fraction == 0 ? 0 : static_cast<int>(digits.size())};
}

template <class Number>
bool Fits(const BigInteger& integer) {
  using Limits = std::numeric_limits<Number>;
  return integer >= BigInteger(Limits::lowest()) && integer <= BigInteger(Limits::max());
}

template <class Number>
Number Narrow(const BigInteger& integer) {
  // The check comes first, so that convert_to only sees a value the type can hold.
  if (!Fits<Number>(integer)) throw std::overflow_error(integer.str() + " does not fit the type");
  return integer.convert_to<Number>();
}

// Raises the range error of one target type unless the integer part lies within [min, max].
void ExpectWithin(const BigFloat& value, const BigInteger& min, const BigInteger& max, std::string_view typeName,
                  std::string_view rangeName) {
  if (value._i >= min && value._i <= max) return;
  throw std::overflow_error(
      fmt::format("给定BigFloat类型数字{}无法转换为{}类型,超出{}范围", value.ToString(), typeName, rangeName));
}

template <class Number>
void ExpectFits(const BigFloat& value, std::string_view typeName, std::string_view rangeName) {
  using Limits = std::numeric_limits<Number>;
  // The fraction plays no part: 2147483647.9 still passes as an int and later becomes 2147483647.
  ExpectWithin(value, BigInteger(Limits::lowest()), BigInteger(Limits::max()), typeName, rangeName);
}

template <class Real>
Real ToReal(const BigFloat& value) {
  // Beyond this the power of ten itself would be infinite.
  if (value._p > std::numeric_limits<Real>::max_exponent10) {
    // Goes through the decimal text instead, and yields 0 if that cannot be read as a Real.
    return StringTools::TryParse<Real>(value.ToString()).value_or(0);
  }
  return value._i.convert_to<Real>() + value._f.convert_to<Real>() / PowerOfTen(value._p).convert_to<Real>();
}

}  // namespace

BigFloat::BigFloat(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("字符串为空,无法将其转换为BigFloat类型");
  std::string marked(text);
  // Brings the exponent marks to one spelling, so that a single split finds either.
  for (const std::string_view mark : EStrArray) marked = StringTools::Replace(marked, mark, EStrArray[0]);
  const std::vector<std::string> pieces = StringTools::Split(marked, EStrArray[0]);
  *this = ParseMantissa(pieces[0], text);

  // Held in 64 bits so that std::abs is defined even for the lowest int.
  const std::int64_t exponent = pieces.size() > 1 ? StringTools::TryParse<int>(pieces[1]).value_or(0) : 0;
  // A negative exponent raises the precision instead of dividing, which would cut digits off:
  // "1.5e-3" is 15 at precision 1 + 3, that is 0.0015, whereas 1.5 / 1000 at precision 1 would be
  // 0. "1.5e3" is simply multiplied and keeps precision 1.
  const BigInteger power = PowerOfTen(std::abs(exponent));
  *this = exponent >= 0 ? *this * power : FromScaled(Scaled(_p), static_cast<int>(_p - exponent));
}

BigFloat BigFloat::Parse(std::string_view text, int precision) {
  const BigFloat value(text);
  // A given precision rounds or pads: "2.345" at 2 gives 2.35, and "1.5" at 3 is held as 1.500.
  return precision < 0 ? value : ChangePrecision(value, precision, true);
}

bool BigFloat::TryParse(std::string_view text, BigFloat& value, int precision) {
  try {
    value = Parse(text, precision);
    return true;
  } catch (const std::exception&) {
    // A failure leaves 0 in value, not what the caller had there.
    value = {};
    return false;
  }
}

BigFloat BigFloat::FromText(std::string_view text) {
  if (BigFloat value; TryParse(text, value)) return value;
  throw std::invalid_argument(fmt::format("字符串{}无法转换为BigFloat类型", text));
}

std::string BigFloat::ToString() const {
  if (_p <= 0 || _f == 0) return _i.str();
  // The integer part prints its own minus sign except when it is 0, so -0.5 needs one added. The
  // fraction is padded to _p digits: 1 and 5 at precision 2 print as 1.05.
  std::string text = fmt::format("{}{}.{:0>{}}", _i == 0 && _f < 0 ? "-" : "", _i.str(), abs(_f).str(), _p);
  // Stops before the point, since the fraction is not 0 here. GetHashCode depends on this: 1.5 and
  // 1.50 are equal and must give the same text.
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

BigFloat::operator int() const {
  // Runs before the check in ToInt32, so that the error shows the full value and names the target
  // type.
  ExpectFits<int>(*this, "Int", "Int类型");
  return ToInt32();
}

BigFloat::operator std::int64_t() const {
  ExpectFits<std::int64_t>(*this, "Long", "Long类型");
  return ToInt64();
}

std::int8_t BigFloat::ToSByte() const { return Narrow<std::int8_t>(_i); }
std::uint8_t BigFloat::ToByte() const { return Narrow<std::uint8_t>(_i); }
std::int16_t BigFloat::ToInt16() const { return Narrow<std::int16_t>(_i); }
std::uint16_t BigFloat::ToUInt16() const { return Narrow<std::uint16_t>(_i); }
std::int32_t BigFloat::ToInt32() const { return Narrow<std::int32_t>(_i); }
std::uint32_t BigFloat::ToUInt32() const { return Narrow<std::uint32_t>(_i); }
std::int64_t BigFloat::ToInt64() const { return Narrow<std::int64_t>(_i); }
std::uint64_t BigFloat::ToUInt64() const { return Narrow<std::uint64_t>(_i); }

float BigFloat::ToSingle() const {
  ExpectWithin(*this, Min_Float_BigInteger, Max_Float_BigInteger, "Float", "Float类型");
  return ToReal<float>(*this);
}

double BigFloat::ToDouble() const {
  ExpectWithin(*this, Min_Double_BigInteger, Max_Double_BigInteger, "Double", "Double类型");
  return ToReal<double>(*this);
}

Decimal BigFloat::ToDecimal() const {
  ExpectWithin(*this, Min_Double_BigInteger, Max_Double_BigInteger, "Decimal", "计算");
  // Passes through a double, so digits beyond the accuracy of a double are lost. The any_cast
  // raises if Convert returns another type.
  return std::any_cast<Decimal>(Corvanes::Convert(ToReal<double>(*this), typeid(Decimal)));
}

StoredDate BigFloat::ToDateTime() const { throw std::invalid_argument("BigFloat无法转换为DateTime类型"); }

std::any BigFloat::ToType(std::type_index type) const {
  // Matches the exact type, and the std::any then holds that very type, so the caller can any_cast
  // to what was asked for. A new branch must keep this.
  if (type == typeid(bool)) return ToBoolean();
  if (type == typeid(std::uint8_t)) return ToByte();
  if (type == typeid(char16_t)) return ToChar();
  if (type == typeid(Decimal)) return ToDecimal();
  if (type == typeid(double)) return ToDouble();
  if (type == typeid(std::int16_t)) return ToInt16();
  if (type == typeid(std::int32_t)) return ToInt32();
  if (type == typeid(std::int64_t)) return ToInt64();
  if (type == typeid(float)) return ToSingle();
  if (type == typeid(std::string)) return ToString();
  if (type == typeid(std::uint16_t)) return ToUInt16();
  if (type == typeid(std::uint32_t)) return ToUInt32();
  if (type == typeid(std::uint64_t)) return ToUInt64();
  if (type == typeid(BigFloat)) return *this;
  throw std::invalid_argument(fmt::format("无法从{0}转换转换为BigFloat", boost::core::demangle(type.name())));
}

BigFloat StringTools::ToBigFloat(std::string_view s) {
  BigFloat value;
  // The text "-1" gives the same result; use TryParse where the two must be told apart.
  return BigFloat::TryParse(s, value) ? value : BigFloat::MinusOne;
}

}  // namespace Corvane
