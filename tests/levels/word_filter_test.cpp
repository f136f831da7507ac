/*
 * Checks the word filter in two parts: how it masks words in a text, and how it builds its word
 * list from a packed bundle. The masking tests set the words directly on the shared filter
 * instance; the loading tests write a bundle into the assets folder first and then read the words
 * or the log.
 */
#include "levels/filter/word_filter.h"

#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "engine/disk/files.h"
#include "levels/user_level_port.h"
#include "sim_support/sim.h"

namespace {

using testing::ElementsAre;

class WordFilterTest : public test::SimTest {
 protected:
  // The bundle must be written before the filter loads, since that is where it looks for its
  // lists.
  void LoadFrom(const std::vector<engine::ArchiveEntry>& lists) {
    UseTables({});
    const auto bundle = options.assetsDir / "streaming/Android/shieldworld.bundle";
    ASSERT_TRUE(engine::ReplaceFile(bundle, engine::Archive::Pack(lists)));
    Game();
    WordFilter::Instance().LoadShieldWorldAsset();
  }
};

TEST_F(WordFilterTest, MasksWordsWithUpToOneForeignCharacterBetweenTheirOwn) {
  // One foreign character may stand between two of a word's own and is masked with them: "axb"
  // becomes three stars, while "axxb" stays. Upper and lower case differ.
  const struct {
    std::vector<std::u16string> words;
    std::string typed, shown;
  } cases[] = {
      {{u"ab"}, "xaby", "x**y"},
      {{u"ab"}, "axb aab ab", "*** *** **"},
      {{u"ab"}, "axxb AB a", "axxb AB a"},
      {{u"ab"}, "axxx ab", "axxx **"},
      {{u"abc"}, "abbc", "****"},
      {{u"abc"}, "abxx abc", "abxx ***"},
      {{u"abc"}, "abbbc abc", "abbbc abc"},  // The resumed tail "bc" ends the search.
      {{u"", u"b", u"a*c"}, "abc", "***"},   // Each word sees what the others left.
      {{u"b", u"*c"}, "-bc", "-**"},
      {{u"刷单"}, "来刷，单😀吧", "来***😀吧"},
      {{u"刷单"}, "刷😀单", "刷😀单"},
      // A mask takes in the whole of each character that it touches: the mark on 单, the tone of a thumb, the rest of
      // a family, the accent of an e.
      {{u"刷单"}, "刷单\u0301了", "***了"},
      {{u"👍"}, "好👍🏽", "好****"},
      {{u"👩"}, "👨\u200d👩\u200d👧!", "********!"},
      {{u"e"}, "cafe\u0301", "caf**"},
      {{}, "anything", "anything"},
  };
  for (const auto& [words, typed, shown] : cases) {
    WordFilter::Instance().ShieldWorlds = words;
    std::string text = typed;
    // The result tells whether the text was changed, and must agree with the text itself.
    EXPECT_EQ(WordFilter::Instance().ShieldWorldReplace(text), typed != shown) << typed;
    EXPECT_EQ(text, shown);
  }
}

TEST_F(WordFilterTest, RemembersATextAsItLeftIt) {
  WordFilter& filter = WordFilter::Instance();
  // With "*" itself a word, the masked text would match once more. The second call still returns
  // false.
  filter.ShieldWorlds = {u"ab", u"*"};
  std::string first = "ab!", second = "ab!";
  EXPECT_TRUE(filter.ShieldWorldReplace(first));
  EXPECT_FALSE(filter.ShieldWorldReplace(first));
  EXPECT_TRUE(filter.ShieldWorldReplace(second));
}

TEST_F(WordFilterTest, TrimsTheNamesOfListsButNotTheirWords) {
  // Lists and words are parted by "\r\n" and empty ones are skipped. A lone "\n" parts nothing, so
  // "乙\n丙" is one word.
  LoadFrom({{.name = "BookDirectory", .packed = {.bytes = "Lost\r\n\r\n One \r\n"}},
            {.name = "One", .packed = {.bytes = "甲 \r\n\r\n乙\n丙"}}});
  EXPECT_THAT(WordFilter::Instance().ShieldWorlds, ElementsAre(u"甲 ", u"乙\n丙"));
  EXPECT_TRUE(Logged("未找到屏蔽字库:Lost"));
  EXPECT_TRUE(Logged("加载屏蔽字库: One ,总词汇量:2"));

  // Without a directory no list is read, and the words from the load before are gone.
  LoadFrom({{.name = "One", .packed = {.bytes = "甲"}}});
  EXPECT_THAT(WordFilter::Instance().ShieldWorlds, ElementsAre());
}

TEST_F(WordFilterTest, StartUpLoadsTheShippedLists) {
  Game().PlugIn(std::make_shared<UserLevelPort>());
  Start();
  std::string text = "稳赚不赔，加我微信";
  EXPECT_TRUE(WordFilter::Instance().ShieldWorldReplace(text));
  EXPECT_EQ(text, "****，****");
}

}  // namespace
