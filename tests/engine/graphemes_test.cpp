#include "engine/text/graphemes.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/core/utf.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Every boundary that stepping forwards finds, and every one that stepping backwards finds, from every place.
template <typename Text>
void ExpectBoundaries(const Text& text, const std::vector<std::size_t>& boundaries) {
  std::vector<std::size_t> forwards{0}, backwards{text.size()};
  for (std::size_t place = 0; place < text.size();) forwards.push_back(place = NextGrapheme(text, place));
  for (std::size_t place = text.size(); place > 0;)
    backwards.insert(backwards.begin(), place = PreviousGrapheme(text, place));
  EXPECT_THAT(forwards, ElementsAreArray(boundaries));
  EXPECT_THAT(backwards, ElementsAreArray(boundaries));
  // From inside a character, each way finds its two ends.
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
    for (std::size_t place = boundaries[i] + 1; place < boundaries[i + 1]; ++place) {
      EXPECT_EQ(NextGrapheme(text, place), boundaries[i + 1]) << place;
      EXPECT_EQ(PreviousGrapheme(text, place), boundaries[i]) << place;
    }
  }
}

TEST(GraphemesTest, FindsTheCharactersThatAPlayerSeesInUtf16AndUtf8) {
  const std::string text =
      "a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"             // a family
      "1\uFE0F\u20E3\U0001F1E8\U0001F1F3\U0001F44D\U0001F3FD"                   // a keycap, a flag, a skin tone
      "e\u0301\u2764\uFE0F\u1100\u1161\u11A8"                                   // an accent, emoji style, jamo
      "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"  // a tag flag
      "茶\r\n𠮷";
  ExpectBoundaries(ToUtf16(text), {0, 1, 12, 15, 19, 23, 25, 27, 30, 44, 45, 47, 49});
  ExpectBoundaries(text, {0, 1, 26, 33, 41, 49, 52, 58, 67, 95, 98, 100, 104});

  const std::u16string units = ToUtf16(text);
  std::vector<std::size_t> snapped;
  for (const std::size_t place : {0, 1, 2, 11, 12, 13, 48, 49, 60}) snapped.push_back(SnappedToGrapheme(units, place));
  EXPECT_THAT(snapped, ElementsAre(0, 1, 1, 1, 12, 12, 47, 49, 49));
  EXPECT_TRUE(IsGraphemeBoundary(units, 12));
  EXPECT_FALSE(IsGraphemeBoundary(units, 46));  // Between CR and LF.
}

TEST(GraphemesTest, CutsATextWithoutSplittingACharacter) {
  const std::string thumb = "\U0001F44D\U0001F3FD";
  EXPECT_EQ(GraphemePrefix("a" + thumb + "b", 4), "a");
  EXPECT_EQ(GraphemePrefix("a" + thumb + "b", 5), "a" + thumb);
  EXPECT_EQ(GraphemePrefix("a" + thumb + "b", 99), "a" + thumb + "b");
  EXPECT_EQ(GraphemePrefix("\U0001F1E8\U0001F1F3", 3), "");
  EXPECT_EQ(GraphemePrefix("e\u0301", 1), "");
  EXPECT_EQ(GraphemePrefix("", 3), "");
  EXPECT_EQ(GraphemePrefixLength(u"茶几", 0), 0U);
}

// Text from outside may be anything; each broken unit is a character of its own, and nothing reads past the end.
TEST(GraphemesTest, StepsOverBrokenTextOneUnitAtATime) {
  const std::u16string lone = {u'a', 0xD83D, u'b', 0xDC4D, 0xDC4D};
  ExpectBoundaries(lone, {0, 1, 2, 3, 4, 5});
  ExpectBoundaries(std::string("a\xF0\x9F"
                               "b\x80\xFF",
                               6),
                   {0, 1, 3, 4, 5, 6});
  EXPECT_EQ(NextGrapheme(std::u16string_view(), 0), 0U);
  EXPECT_EQ(PreviousGrapheme(std::u16string_view(), 5), 0U);
  EXPECT_EQ(NextGrapheme(std::string_view("ab"), 7), 2U);
  EXPECT_EQ(PreviousGrapheme(std::string_view("ab"), 7), 1U);
  EXPECT_EQ(SnappedToGrapheme(u"ab", 7), 2U);
}

}  // namespace
}  // namespace engine
