/*
 * Tests helpers for parsing and cutting text, drawing at random, reordering lists, storing dates
 * and encoding bytes. Tests that set the clock or draw without a generator of their own run on the
 * engine fixture; the rest are plain tests. Expected values are fixed, save for the weighted draw,
 * which is checked within a margin.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/time.h"
#include "framework/codec/codec.h"
#include "framework/time/stored_date.h"
#include "framework/tools/dictionary_tools.h"
#include "framework/tools/list_tools.h"
#include "framework/tools/string_tools.h"
#include "support/shell.h"

namespace Corvane::Tools {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using ToolsTest = test::EngineTest;

TEST(StringTools, TextThatDoesNotParseGivesMinusOne) {
  using namespace StringTools;
  EXPECT_EQ(ToInt(" +12\t"), 12);
  EXPECT_EQ(ToLong("-9000000000"), -9'000'000'000);
  EXPECT_EQ(ToFloat("1.5"), 1.5F);
  EXPECT_EQ(ToDouble("-.25e2"), -25);
  // The last text is one more than the largest 32-bit int, so overflow is answered like any other
  // bad text.
  for (const char* bad : {"", "abc", "1 2", "1.0", "+-3", "2147483648"}) EXPECT_EQ(ToInt(bad), -1) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_EQ(ToFloat(bad), -1) << bad;
  EXPECT_EQ(ToInt("0xfF", 16), 255);
  // No text at all gives 0, not the -1 of a text that does not parse.
  EXPECT_EQ(ToInt(std::nullopt, 2), 0);
  EXPECT_EQ(ToInt("12", 2), -1);
  // Both digits are valid in base 3, where the result would be 5, so the -1 comes from the base
  // and not from the text.
  EXPECT_EQ(ToInt("12", 3), -1);
}

TEST(StringTools, TrimsSplitsAndReplaces) {
  using namespace StringTools;
  EXPECT_EQ(Trim("\u3000 \u3000茶 几\r\n"), "茶 几");
  EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("a\r\n\r\nb", "\r\n", EmptyPieces::Drop), ElementsAre("a", "b"));
  // What has been put in is not searched again: the three x's become six, and the replacement ends
  // there.
  EXPECT_EQ(Replace("xaxx", "x", "xx"), "xxaxxxx");
}

TEST_F(ToolsTest, PicksRespectTheFiltersAndDrawNothingFromNothing) {
  const std::vector list = {1, 2, 3};
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) {
    // The first filter excludes and the second admits: 2 is in both and falls out, 1 is not
    // admitted, and 3 is left.
    EXPECT_EQ(ListTools::GetRandom(list, std::set{2}, std::vector{2, 3}), 3);
    seen.insert(ListTools::GetRandom(list));
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));

  engine::Random used(5);
  EXPECT_EQ(ListTools::GetRandom(list, used, nullptr, std::vector<int>()), 0);
  // A fresh generator with the same seed gives the same number, which shows that the pick from
  // nothing used up no draw.
  EXPECT_EQ(used.Int(0, 1 << 30), engine::Random(5).Int(0, 1 << 30));
}

TEST_F(ToolsTest, KeysAreDrawnByWeight) {
  using Weights = std::map<char, int>;
  const Weights weights = {{'a', 0}, {'b', 1}, {'c', 3}};
  Weights drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[DictionaryTools::GetRandomKey(weights).value()];
  EXPECT_EQ(drawn['a'], 0);
  // "b" has 1 of the 4 shares, so 1000 of 4000 draws are expected. The standard deviation is about
  // 27, which puts the margin beyond four of them.
  EXPECT_NEAR(drawn['b'], 1000, 120);
  // With "b" and "c" excluded only "a" remains, and its weight of 0 leaves nothing to draw.
  EXPECT_FALSE(DictionaryTools::GetRandomKey(weights, std::string("bc")));
  EXPECT_THROW(DictionaryTools::GetRandomKey(Weights{{'a', -1}}), std::out_of_range);
  EXPECT_EQ(DictionaryTools::GetRandom(weights, nullptr, std::string("c"))->second, 3);
  EXPECT_FALSE(DictionaryTools::GetRandom(Weights()));
}

TEST(ListTools, TheShuffleDrawsOverTheWholeLengthEachTime) {
  std::vector list = {0, 1, 2, 3, 4};
  std::vector expected = list;
  engine::Random random(9);
  // This repeats the expected algorithm: one draw for each place, over all five places and not
  // just those still to come. The same seed gives the same shuffle only if number, order and range
  // of the draws stay as they are.
  for (int& item : expected) std::swap(item, expected[random.Int(0, 5)]);
  ListTools::Random(list, 9);
  EXPECT_EQ(list, expected);
}

TEST(ListTools, SortsReversesAndSlicesRanges) {
  const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
  int tied[] = {20, 21, 10};
  ListTools::QuickSort(tied, 0, 2, byTens);
  // 20 and 21 tie under `byTens` and come out swapped, so the sort is not stable, and the order of
  // ties is part of what is checked.
  EXPECT_THAT(tied, ElementsAre(10, 21, 20));

  std::vector list = {90, 50, 70, 10, 30, 60, 0};
  // Both bounds are inclusive: places 1 to 5 are sorted, while 90 and the last 0 stay put. That is
  // why an end of 7 is out of range below for seven items.
  ListTools::QuickSort(list, 1, 5, byTens);
  EXPECT_THAT(list, ElementsAre(90, 10, 30, 50, 60, 70, 0));
  // The bounds may come in either order; places 2 to 5 are turned round.
  ListTools::Reversal(list, 5, 2);
  EXPECT_THAT(list, ElementsAre(90, 10, 70, 60, 50, 30, 0));
  ListTools::Reversal(list);
  EXPECT_THAT(ListTools::SubElements(list, 5, 9), ElementsAre(10, 90));
  // A start or length beyond the end is cut short, but a negative start throws.
  EXPECT_THAT(ListTools::SubElements(list, 8, 1), IsEmpty());

  EXPECT_THROW(ListTools::QuickSort(list, 0, 7, byTens), std::out_of_range);
  EXPECT_THROW(ListTools::Reversal(list, -1), std::out_of_range);
  EXPECT_THROW(ListTools::SubElements(list, -1, 2), std::out_of_range);
}

TEST_F(ToolsTest, StoredDatesKeepTheirBinaryFormAndFollowTheTimeZone) {
  engine::WallClock::Set(sys_days(2026y / 12 / 18) + 3h, -5h);
  const StoredDate now = StoredDate::Now();
  // Adding 2^63 gives 639331596000000000 ticks of 100 ns since year 1, which is 03:00 on 18
  // December: the UTC time is stored, with the top bit set. The local day is still the 17th, as
  // five hours less make it 22:00.
  EXPECT_EQ(now.ToBinary(), -8584040440854775808);
  EXPECT_EQ(now.LocalDay(), local_days(2026y / 12 / 17));
  EXPECT_TRUE((now + -1min).IsPast());
  EXPECT_FALSE((now + 1min).IsPast());

  EXPECT_EQ(StoredDate::FromWallTime(local_days(2099y / 1 / 1)).ToBinary(), 662065056000000000);
  // 23:00 local is one hour ahead of the clock. Read as UTC, it would be four hours behind and
  // count as past.
  EXPECT_FALSE(StoredDate::FromWallTime(local_days(2026y / 12 / 17) + 23h).IsPast());
  EXPECT_TRUE(StoredDate::FromBinary(0).IsPast());
  // A sum beyond the range must not wrap round into the past.
  EXPECT_FALSE((StoredDate::FromBinary(-1) + StoredDate::Ticks::max()).IsPast());
}

TEST(Codec, MatchesThePublishedExamples) {
  using namespace Codec;
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The lengths cover each kind of padding: two signs for one byte left over, one for two bytes,
  // and none.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "{\"a\":12}"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace Corvane::Tools
