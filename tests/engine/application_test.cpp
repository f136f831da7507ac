/*
 * Checks that preferences survive restarts, failed saves and damaged files, and that only web
 * addresses are opened. The tests put chosen bytes in the store's file, call Restart to begin a
 * new run, and look at the values, the flags, the copy set aside and the errors logged. The store
 * reads its file at first use after a restart, so the order of Restart and ReplaceFile matters.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <tuple>

#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/disk/files.h"
#include "support/shell.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PreferencesTest : public test::EngineTest {
 protected:
  static Preferences& Store() { return Preferences::Instance(); }
  // Also removes the copies set aside by an earlier round, so that numbering begins again at 1.
  void Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) std::filesystem::remove_all(entry);
  }
  const std::filesystem::path file = dataDir.Path() / Preferences::FileName;
};

// No test line calls Save here, so the restart itself has to write the values. The text holds a
// line break, quotes and Chinese characters, which must come back unchanged.
TEST_F(PreferencesTest, ValuesOutlastTheRun) {
  Store().SetString("name", "大姑\n\"好\"");
  Store().SetInt("count", -3);
  Store().SetInt("gone", 1);
  Store().DeleteKey("gone");
  Restart();
  EXPECT_EQ(Store().GetString("name"), "大姑\n\"好\"");
  EXPECT_EQ(Store().GetInt("count"), -3);
  // An integer is asked of a key that holds a string, so the fallback is returned.
  EXPECT_EQ(Store().GetInt("name", 7), 7);
  EXPECT_FALSE(Store().HasKey("gone"));
  Store().DeleteAll();
  Restart();
  EXPECT_FALSE(Store().HasKey("name"));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldContentAndTheNextSaveCatchesUp) {
  Store().SetString("save", "old");
  ASSERT_TRUE(Store().Save());
  const auto before = ReadFile(file);
  Store().SetString("save", "new");
  {
    // The disk counts as full only while this object lives, that is, until the block ends.
    const test::FullDisk full;
    EXPECT_FALSE(Store().Save());
  }
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_EQ(ReadFile(file), before);

  // Nothing was set since the failed save, so the store must remember that it still has something
  // to write.
  EXPECT_TRUE(Store().Save());
  EXPECT_THAT(*ReadFile(file), testing::HasSubstr("new"));
}

TEST_F(PreferencesTest, EveryUnreadableStoreIsKeptAside) {
  int number = 0;
  for (const std::string broken : {"{\"save\": \"cut", "", "[1]"}) {
    // Restarting first keeps the store of the last round from writing over the broken file; the
    // new store reads it at HasKey below.
    Restart();
    ASSERT_TRUE(ReplaceFile(file, broken));
    EXPECT_FALSE(Store().HasKey("a"));
    Store().SetInt("fresh", 1);
    EXPECT_TRUE(Store().Save());
    // The number rises with each round, so an earlier copy is never overwritten.
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++number)), broken);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(PreferencesTest, ABrokenByteCostsOnlyItsCharacterAndTheFileIsCopiedAside) {
  // The first three bytes are the UTF-8 form of 茶. The byte FF cannot occur in UTF-8 and becomes
  // the replacement character U+FFFD.
  const std::string broken = "{\"a\": \"\xE8\x8C\xB6\xFF\", \"b\": 2}";
  ASSERT_TRUE(ReplaceFile(file, broken));
  Restart();
  EXPECT_TRUE(Store().WasRepaired());
  EXPECT_EQ(Store().GetString("a"), "茶\uFFFD");
  EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), broken);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  Restart();
  // The repaired text was written back, so the next run finds a valid file.
  EXPECT_FALSE(Store().WasRepaired());
  EXPECT_EQ(Store().GetString("a"), "茶\uFFFD");
  EXPECT_EQ(Store().GetInt("b"), 2);
}

TEST_F(PreferencesTest, AValueOfAnotherTypeCostsOnlyItsKey) {
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& odd : {std::string("true"), std::string("null"), std::string("99999999999"),
                                 std::string("1.5"), std::string(R"({"FileVersion": 1})"), deep}) {
    // Shortened for the failure messages, since the nested value has 200,000 characters.
    const std::string shown = odd.substr(0, 20);
    const std::string stored = R"({"a": 1, "Odd": )" + odd + R"(, "b": "茶"})";
    Empty();
    ASSERT_TRUE(ReplaceFile(file, stored));
    Restart();
    EXPECT_FALSE(Store().WasUnreadable()) << shown;
    EXPECT_TRUE(Store().WasDropped("Odd")) << shown;
    EXPECT_FALSE(Store().WasDropped("a")) << shown;
    EXPECT_EQ(Store().GetInt("a"), 1) << shown;
    EXPECT_EQ(Store().GetString("b"), "茶") << shown;
    EXPECT_FALSE(Store().HasKey("Odd")) << shown;
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), stored) << shown;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << shown;
    // The dropped key has left the file too, so the second run has nothing to report.
    Restart();
    EXPECT_FALSE(Store().WasDropped("Odd")) << shown;
    EXPECT_EQ(Store().GetInt("a"), 1) << shown;
  }
}

// A pipe would hold the game at its first read for ever, and a device would be read until memory runs out.
TEST_F(PreferencesTest, WhatIsNoRegularFileIsNeitherWaitedForNorReadWithoutEnd) {
  const auto planted = std::to_array<std::function<void()>>({
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", file); },
  });
  for (const auto& plant : planted) {
    Empty();
    plant();
    Restart();
    EXPECT_TRUE(Store().WasUnreadable());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Store().SetInt("fresh", 1);
    // Saving must put a regular file in place of the pipe or link, or the next run could not read
    // the value back.
    EXPECT_TRUE(Store().Save());
    Restart();
    EXPECT_EQ(Store().GetInt("fresh"), 1);
  }
  EXPECT_EQ(ReadFile("/dev/zero"), std::nullopt);
  ASSERT_TRUE(ReplaceFile(file, "12345"));
  // The limit is inclusive. A file above it gives nothing at all, not its first bytes.
  EXPECT_EQ(ReadFile(file, 5), "12345");
  EXPECT_EQ(ReadFile(file, 4), std::nullopt);
}

using ApplicationTest = test::EngineTest;

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
  // The last address alone passes: the scheme may be in capitals, and the space inside is encoded
  // as %20. A leading space is refused, not trimmed.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", " http://a", "", "HTTPS://a.test/b c"}) {
    Application::Instance().OpenUrl(url);
  }
  EXPECT_THAT(openedUrls, ElementsAre("HTTPS://a.test/b%20c"));
}

}  // namespace
}  // namespace engine
