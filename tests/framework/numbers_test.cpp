/*
 * Pins the digits and the precision that BigFloat gives when it reads, calculates, compares and
 * converts, then the fallback rules of ChangeType. A BigFloat holds an integer _f, which is the
 * value times ten to the power _p, so _p says how many decimal places an operation may keep. Most
 * checks go through ExpectAll, which compares the text and _p separately. Exception messages are
 * matched whole through Raises, so a change of wording fails here.
 */
#include <gmock/gmock.h>

#include "framework/numbers/big_float.h"
#include "framework/numbers/big_float_converter.h"
#include "framework/tools/list_tools.h"

namespace Corvane {
namespace {

using Corvanes::ChangeType;
using testing::StrEq;
using testing::ThrowsMessage;

BigFloat Big(std::string_view text) { return BigFloat(text); }
auto Raises(const std::string& message) { return ThrowsMessage<std::exception>(StrEq(message)); }

struct Result {
  BigFloat value;
  const char* text;
  int precision;
};

void ExpectAll(std::initializer_list<Result> results) {
  for (const auto& [value, text, precision] : results) {
    EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(value._p, precision) << text;
  }
}

TEST(BigFloat, ReadsAndWritesText) {
  // An exponent moves the precision too: -1.5e-3 has one place of its own and gains three, giving
  // 4. Parse with a precision rounds halves away from zero, so -1.25 at one place is -1.3, whereas
  // the three-part constructor cuts 0.123 to 0.12. Values made from a double get six places.
  ExpectAll({{Big("1.50"), "1.5", 2},
             {Big("1.00"), "1", 0},
             {Big(" -0.05 "), "-0.05", 2},
             {Big("010.089"), "10.089", 3},
             {Big(".5"), "0.5", 1},
             {Big("1.5E3"), "1500", 1},
             {Big("-1.5e-3"), "-0.0015", 4},
             {Big("1.5ex"), "1.5", 1},
             {BigFloat::Parse("-1.25", 1), "-1.3", 1},
             {BigFloat::Parse("1.96", 1), "2", 1},
             {BigFloat::Parse("1.5", 3), "1.5", 3},
             {BigFloat(1, 123, 2), "1.12", 2},
             {BigFloat(-2.5), "-2.5", 6},
             {BigFloat(1e22), "10000000000000000000000", 6}});

  EXPECT_THAT([] { Big(""); }, Raises("字符串为空,无法将其转换为BigFloat类型"));
  EXPECT_THAT([] { Big("1.2.3"); }, Raises("传入的字符串[1.2.3]无法转换为BigFloat类型,请检查格式是否错误"));
  EXPECT_THAT([] { BigFloat::FromText("x"); }, Raises("字符串x无法转换为BigFloat类型"));
  // ToBigFloat answers -1 for text it can't read instead of raising. The last exponent is the
  // smallest 32-bit int, whose negation does not fit in an int.
  for (const char* bad : {"1.-5", "1.+5", "0x10", "1e2000000000", "1e-2147483648"}) {
    EXPECT_EQ(Tools::StringTools::ToBigFloat(bad).ToString(), "-1") << bad;
  }
}

// The long results were worked out with another decimal library.
TEST(BigFloat, ArithmeticCutsAtThePrecisionOfItsOperands) {
  const BigFloat a = Big("123456789012345678901234567890.123456789");
  const BigFloat b = Big("-98765432109876543210.54321");
  // Sums, products and quotients keep the larger precision of the two operands and cut the rest:
  // -1.25 * 1.25 is -1.5625, kept as -1.56. That is why 1 / 3 is 0 between whole numbers but
  // 0.333333 from a double. A power multiplies the places, 2 * 15 = 30, and so loses nothing. The
  // operator | is a logarithm to the given base. Clamp accepts its bounds in either order, and Max
  // keeps the first of equal values, here the one with precision 2.
  ExpectAll({{a + b, "123456788913580246791358024679.580246789", 9},
             {a * b, "-12193263113702179522563633604609053360459686009734.720315652", 9},
             {a / b, "-1249999988.609375", 9},
             {Big("-1.01") ^ 15, "-1.160968955369998535166956051501", 30},
             {Big("7.5") ^ 0, "1", 0},
             {Big("1.5") - Big("2.25"), "-0.75", 2},
             {Big("-1.25") * Big("1.25"), "-1.56", 2},
             {BigFloat(1) / 3, "0", 0},
             {BigFloat(1.0) / 3, "0.333333", 6},
             {BigFloat::Parse("2e400", 3) | 10, "400.301", 3},
             {BigFloat::Abs(Big("-0.5")), "0.5", 1},
             {BigFloat::ChangePrecision(Big("-1.99"), 1, false), "-1.9", 1},
             {BigFloat::Round(Big("1.5"), 4), "1.5", 1},
             {BigFloat::Round(Big("-2.5")), "-3", 0},
             {BigFloat::Round(Big("1.49")), "1", 0},
             {BigFloat::Clamp(50, 10, 1), "10", 0},
             {BigFloat::Lerp(0, 10, 1.5F), "10", 6},
             {BigFloat::Lerp(0, 10, 1.5F, true), "15", 6},
             {BigFloat::Max(std::vector{Big("1"), Big("1.50"), Big("1.5")}), "1.5", 2},
             {BigFloat::Min({}), "0", 0}});

  EXPECT_THAT([] { BigFloat(2) / 0; }, Raises("除数不能为0"));
  EXPECT_ANY_THROW(BigFloat(2) ^ -1);
  EXPECT_ANY_THROW(BigFloat(0) | 10);
  EXPECT_ANY_THROW(BigFloat{std::numeric_limits<double>::infinity()});
}

TEST(BigFloat, ComparesByValue) {
  EXPECT_TRUE(Big("1.5") == Big("1.50") && Big("-0.5") < Big("-0.25") && Big("2") > Big("1.99"));
  // Equal values must share a hash although their _f and _p differ, or hashed containers would
  // treat 1.5 and 1.50 as two keys.
  EXPECT_EQ(Big("1.5").GetHashCode(), Big("1.50").GetHashCode());
  EXPECT_TRUE(BigFloat(2.0).Equals(BigInteger(2)));
  EXPECT_FALSE(BigFloat(1).Equals(std::any(1)));
  // CompareTo converts a text or a double before comparing, and an empty std::any yields 0.
  EXPECT_EQ(Big("1.5").CompareTo(std::any("2")), -1);
  EXPECT_EQ(Big("1.5").CompareTo(std::any(1.25)), 1);
  EXPECT_EQ(Big("1.5").CompareTo(std::any()), 0);
}

TEST(BigFloat, ConvertsWithinTheRangeOfTheTarget) {
  EXPECT_EQ(static_cast<int>(Big("-1.9")), -1);
  EXPECT_EQ(static_cast<double>(Big("-1.25")), -1.25);
  // With 60 places the stored integer is 7.5e59, more than a float can hold, so the conversion
  // must not pass _f through a float before scaling it down.
  EXPECT_EQ(BigFloat::Parse("0.75", 60).ToSingle(), 0.75F);
  // Truth is not a test for non-zero: 1.9 counts as true and 2 as false.
  EXPECT_TRUE(Big("1.9").ToBoolean() && !Big("2").ToBoolean());
  EXPECT_THAT([] { return static_cast<int>(Big("1e10")); },
              Raises("给定BigFloat类型数字10000000000无法转换为Int类型,超出Int类型范围"));
  EXPECT_THAT([] { return static_cast<std::int64_t>(Big("1e19")); },
              Raises("给定BigFloat类型数字10000000000000000000无法转换为Long类型,超出Long类型范围"));
  EXPECT_THAT([] { Big("1e309").ToDecimal(); },
              ThrowsMessage<std::exception>(testing::EndsWith("无法转换为Decimal类型,超出计算范围")));
  EXPECT_THROW(Big("1e39").ToSingle(), std::overflow_error);
  EXPECT_EQ(BigFloat::Max_Float_BigInteger.str(), "340282346638528859811704183484516925440");
  EXPECT_EQ(BigFloat(BigFloat::Max_Float_BigInteger).ToSingle(), std::numeric_limits<float>::max());
  // One below the limit has to raise, although rounding to the nearest float would bring it back
  // into range.
  EXPECT_THROW(BigFloat(BigFloat::Min_Float_BigInteger - 1).ToSingle(), std::overflow_error);
  EXPECT_EQ(BigFloat(BigFloat::Min_Double_BigInteger).ToDouble(), std::numeric_limits<double>::lowest());
  EXPECT_ANY_THROW(Big("1e29").ToDecimal());
  EXPECT_THROW(Big("-1").ToByte(), std::overflow_error);
  EXPECT_THAT([] { Big("1").ToType(typeid(void)); }, Raises("无法从void转换转换为BigFloat"));

  const BigFloatTypeConverter converter;
  EXPECT_EQ(std::any_cast<BigFloat>(converter.ConvertFrom(0.5F))._f, 500000);
  EXPECT_EQ(std::any_cast<BigFloat>(converter.ConvertFrom(short{7}))._p, 0);
  // Unlike the cast to int above, this conversion wraps: 65537 - 65536 = 1.
  EXPECT_EQ(std::any_cast<short>(converter.ConvertTo(Big("65537"), typeid(short))), 1);
  EXPECT_THROW(converter.ConvertFrom(true), std::invalid_argument);
}

TEST(ChangeType, ConvertsWhatItCanAndFallsBackOtherwise) {
  // The fallback -7 differs from the successful results, so a failed conversion can't pass for a
  // good one.
  EXPECT_EQ(ChangeType("12", -7), 12);
  EXPECT_EQ(ChangeType(2.5, -7), 2);
  EXPECT_EQ(ChangeType(Big("3.9"), -7), 3);
  EXPECT_EQ(ChangeType(u'A', -7), 65);
  EXPECT_TRUE(ChangeType(" TRUE ", false));
  EXPECT_EQ(ChangeType<std::string>(true), "True");
  EXPECT_EQ(ChangeType<std::string>(0.1F), "0.1");
  EXPECT_EQ(ChangeType<std::string>(ChangeType<StoredDate>("2099-01-01")), "2099-01-01 00:00:00");
  // The text 1.5 is refused for an int although the double 2.5 was accepted above; 3e9 is past the
  // int range.
  for (const std::any& bad : {std::any(), std::any("x"), std::any("1.5"), std::any(3e9), std::any(std::nan(""))}) {
    EXPECT_EQ(ChangeType(bad, -7), -7);
  }

  const std::vector<std::string> cells = {"4", "x"};
  EXPECT_EQ(Tools::ListTools::GetArrayElement(cells, 0, 9), 4);
  EXPECT_EQ(Tools::ListTools::GetArrayElement(cells, 1, 9), 9);
  EXPECT_EQ(Tools::ListTools::GetArrayElement(cells, 2, 9), 9);
  // An index past the end gives the fallback, but a negative one raises.
  EXPECT_THROW(Tools::ListTools::GetArrayElement(cells, -1, 9), std::out_of_range);
}

}  // namespace
}  // namespace Corvane
