/*
 * Builds BigIntegers from text, from doubles and as powers of ten, testing each input first so
 * that a bad one raises a standard exception.
 */
#include "framework/numbers/big_integer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/tools/string_tools.h"

namespace Corvane {

BigInteger ParseBigInteger(std::string_view text) {
  std::string_view digits = Tools::StringTools::Trim(text);
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  // The empty test catches a lone sign, and size() - 1 below relies on it. White space after the
  // sign is refused, as in "- 5".
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    throw std::invalid_argument("not a decimal integer: " + std::string(text));
  }
  // The library reads a leading zero as the mark of an octal number.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // At least one digit is left: "000" has become "0", and "-007" gives -7.
  const BigInteger magnitude{std::string(digits)};
  return negative ? -magnitude : magnitude;
}

BigInteger TruncateToBigInteger(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("the number is not finite");
  return BigInteger(std::trunc(value));
}

BigInteger PowerOfTen(std::int64_t exponent) {
  constexpr std::int64_t MaxExponent = 1'000'000;
  // Tested before the cast to unsigned, which would turn -1 into a huge exponent.
  if (exponent < 0 || exponent > MaxExponent) throw std::out_of_range("the power of ten is out of range");
  return pow(BigInteger(10), static_cast<unsigned>(exponent));
}

}  // namespace Corvane
