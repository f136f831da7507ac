/*
 * Does decimal arithmetic on whole numbers. Scaled turns a value into one integer, the value times
 * a power of ten; the operators bring both operands to the higher precision, compute on those
 * integers, and FromScaled splits the result into its two parts again. The code relies on _i and
 * _f never having opposite signs and on _f staying below 10^_p in size. Log and FromDouble are the
 * exceptions that pass through a double and have only its accuracy.
 */
#include "framework/numbers/big_float.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Corvane {
namespace {

// Also of numbers beyond the range of a double.
double NaturalLog(const BigInteger& value) {
  constexpr std::size_t BitsKept = 1000;
  if (value <= 0) throw std::domain_error("only a positive number has a logarithm");
  // Keeps about the top 1000 bits, which a double can still hold, and adds the rest back as a
  // multiple of ln 2. A highest bit of 1200 gives a shift of 200; up to 1000 there is no shift.
  const std::size_t shift = std::max<std::size_t>(msb(value), BitsKept) - BitsKept;
  return std::log((value >> shift).convert_to<double>()) + static_cast<double>(shift) * std::numbers::ln2;
}

}  // namespace

const BigFloat BigFloat::One = 1;
const BigFloat BigFloat::Zero = 0;
const BigFloat BigFloat::MinusOne = -1;
const BigInteger BigFloat::Max_Float_BigInteger(std::numeric_limits<float>::max());
const BigInteger BigFloat::Min_Float_BigInteger = -Max_Float_BigInteger;
const BigInteger BigFloat::Max_Double_BigInteger(std::numeric_limits<double>::max());
const BigInteger BigFloat::Min_Double_BigInteger = -Max_Double_BigInteger;

BigFloat::BigFloat(BigInteger integer, BigInteger fraction, int precision)
    : _i(std::move(integer)), _f(precision > 0 ? std::move(fraction) : 0), _p(std::max(precision, 0)) {
  // Uses the clamped _p, not the argument: at precision 0 the limit is 1 and the fraction is
  // already 0.
  const BigInteger limit = PowerOfTen(_p);
  while (abs(_f) >= limit) _f /= 10;
}

BigFloat BigFloat::FromDouble(double d, int precision) {
  BigFloat value(TruncateToBigInteger(d), precision);
  // Scaling a large whole number is inexact, and would make up a fraction.
  if (d == std::trunc(d)) return value;
  // For 2.5 at six digits, 2500000 modulo 1000000 leaves 500000. fmod keeps the sign of d, so the
  // fraction of a negative number is negative too.
  const double power = std::pow(10.0, value._p);
  value._f = TruncateToBigInteger(std::fmod(d * power, power));
  return value;
}

BigFloat BigFloat::FromScaled(const BigInteger& scaled, int precision) {
  const BigInteger power = PowerOfTen(precision);
  // Both operators truncate toward zero, so the parts share the sign: -1234 at two digits becomes
  // -12 and -34.
  return {scaled / power, scaled % power, precision};
}

BigInteger BigFloat::Scaled(int precision) const {
  return _i * PowerOfTen(precision) + _f * PowerOfTen(std::int64_t{precision} - _p);
}

BigFloat operator+(const BigFloat& a, const BigFloat& b) {
  const int precision = std::max(a._p, b._p);
  return BigFloat::FromScaled(a.Scaled(precision) + b.Scaled(precision), precision);
}

BigFloat operator*(const BigFloat& a, const BigFloat& b) {
  const int precision = std::max(a._p, b._p);
  // The product carries the power of ten twice, so one is divided out: 1.5 * 0.25 is 150 * 25 /
  // 100 = 37, that is 0.37.
  return BigFloat::FromScaled(a.Scaled(precision) * b.Scaled(precision) / PowerOfTen(precision), precision);
}

BigFloat operator/(const BigFloat& a, const BigFloat& b) {
  const int precision = std::max(a._p, b._p);
  const BigInteger divisor = b.Scaled(precision);
  if (divisor == 0) throw std::domain_error("除数不能为0");
  // The dividend is scaled up once more before dividing, or the quotient would have no fraction:
  // 1.00 / 3.00 is 100 * 100 / 300 = 33, that is 0.33.
  return BigFloat::FromScaled(a.Scaled(precision) * PowerOfTen(precision) / divisor, precision);
}

BigFloat BigFloat::ChangePrecision(const BigFloat& value, int newPrecision, bool round) {
  newPrecision = std::max(newPrecision, 0);
  if (newPrecision >= value._p) return FromScaled(value.Scaled(newPrecision), newPrecision);
  const BigInteger scaled = value.Scaled(value._p);
  const BigInteger dropped = PowerOfTen(value._p - newPrecision);
  // Division truncates toward zero, so the half must point away from it: 2.345 to two digits is
  // (2345 + 5) / 10 = 235, and -2.345 gives -235. At least one digit is dropped here, so the half
  // is exact.
  const BigInteger half = round ? scaled.sign() * dropped / 2 : 0;
  return FromScaled((scaled + half) / dropped, newPrecision);
}

BigInteger BigFloat::Round(const BigFloat& value) { return ChangePrecision(value, 0, true)._i; }

BigFloat BigFloat::Round(const BigFloat& value, int newPrecision) {
  return ChangePrecision(value, std::min(newPrecision, value._p), true);
}

BigFloat BigFloat::Pow(const BigFloat& value, int exponent) {
  if (exponent < 0) throw std::out_of_range("the exponent must not be negative");
  // 1.5 squared is 15^2 = 225 over 10^2, which gives 2 and 25 at precision 2.
  const BigInteger denominator = PowerOfTen(std::int64_t{value._p} * exponent);
  const BigInteger numerator = pow(value.Scaled(value._p), exponent);
  return {numerator / denominator, numerator % denominator, value._p * exponent};
}

BigFloat BigFloat::Log(const BigFloat& value, int base) {
  const double logOfBase = NaturalLog(base);
  // Subtracting the logarithm of the power of ten undoes the scaling. The result is cut to the
  // precision of value: the base 2 logarithm of a plain 10 is 3. A value or base that is not
  // positive raises in NaturalLog.
  return {NaturalLog(value.Scaled(value._p)) / logOfBase - NaturalLog(PowerOfTen(value._p)) / logOfBase, value._p};
}

BigFloat BigFloat::Abs(const BigFloat& value) { return {abs(value._i), abs(value._f), value._p}; }

BigFloat BigFloat::Clamp(const BigFloat& current, const BigFloat& min, const BigFloat& max) {
  // std::clamp is undefined when the lower bound exceeds the upper one, hence the swap.
  return min > max ? std::clamp(current, max, min) : std::clamp(current, min, max);
}

BigFloat BigFloat::Lerp(const BigFloat& from, const BigFloat& to, float rate, bool extend) {
  // The rate turns into a BigFloat of DefaultPrecision digits, so the result has at least that
  // many.
  return from + (to - from) * (extend ? rate : std::clamp(rate, 0.0F, 1.0F));
}

BigFloat BigFloat::Min(std::span<const BigFloat> values) {
  return values.empty() ? Zero : *std::ranges::min_element(values);
}

BigFloat BigFloat::Max(std::span<const BigFloat> values) {
  return values.empty() ? Zero : *std::ranges::max_element(values);
}

int BigFloat::CompareTo(const BigFloat& other) const {
  const int precision = std::max(_p, other._p);
  return (Scaled(precision) - other.Scaled(precision)).sign();
}

int BigFloat::CompareTo(const std::any& other) const {
  BigFloat parsed;
  return TryParse(Corvanes::ChangeType(other, std::string()), parsed) ? CompareTo(parsed) : 0;
}

bool BigFloat::Equals(const std::any& other) const {
  const auto* number = std::any_cast<BigFloat>(&other);
  return number && *this == *number;
}

}  // namespace Corvane
