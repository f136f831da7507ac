#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string_view>

namespace Corvane {

// A whole number of any size. Division truncates toward zero. The header is heavy: keep it out of other headers.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Decimal digits, with a sign and white space around them allowed. Raises std::invalid_argument for anything else.
BigInteger ParseBigInteger(std::string_view text);

// Raises std::overflow_error for an infinity or NaN.
BigInteger TruncateToBigInteger(double value);

// Raises std::out_of_range for a negative exponent, and for one so large that the game would stand still.
BigInteger PowerOfTen(std::int64_t exponent);

}  // namespace Corvane
