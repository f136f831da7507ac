#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/io/files.h"
#include "game/game.h"

namespace {

using namespace engine;
using namespace test;
namespace fs = std::filesystem;

using DataFolderTest = GameTest;

constexpr std::array<const char*, 6> SubFolders = {"platform", "shared", "server", "LoadCache", "Android", "cache"};

// A link on the way to the data folder is the player's own choice, as `~/.local/share` is one on many desktops; the
// links inside it are someone's who wants the game to write where they point.
TEST_F(DataFolderTest, EveryPartOfTheGameFollowsALinkToTheFolderAndNoneALinkInsideIt) {
  const TempDir real, elsewhere, theirs;
  fs::create_symlink(real.Path(), elsewhere.Path() / "share");
  for (const char* folder : SubFolders) {
    fs::create_directories(real.Path() / "teatable");
    fs::create_symlink(theirs.Path(), real.Path() / "teatable" / folder);
  }
  // Not the game's files: it neither reads nor moves them.
  for (const char* file : {"account.json", "achievements.json"}) ASSERT_TRUE(ReplaceFile(theirs.Path() / file, "x"));
  options.dataDir = elsewhere.Path() / "share/teatable";
  Restart();
  Enter();
  StepSeconds(2);
  Sdk().GetAnalytics().TrackEvent("#event", {});

  const fs::path& dataDir = Engine::Current().Options().dataDir;
  EXPECT_EQ(dataDir, fs::canonical(real.Path()) / "teatable");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(theirs.Path())) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre("account.json", "achievements.json"));
  EXPECT_EQ(ReadFile(theirs.Path() / "account.json"), "x");
  for (const char* folder : {"platform", "server", "Android"}) {
    EXPECT_FALSE(fs::is_symlink(dataDir / folder)) << folder;
    EXPECT_FALSE(fs::is_empty(dataDir / folder)) << folder;
  }
  EXPECT_TRUE(fs::exists(dataDir / "server/services.sqlite"));
  EXPECT_FALSE(fs::exists(dataDir / "server/services.sqlite.unreadable-1")) << "a healthy store is kept";
  EXPECT_FALSE(Shows("还没有连上关卡服务器"));
}

// The log is for whoever looks into it; the player learns from the screen why the game has begun anew in part.
TEST_F(DataFolderTest, ThePlayerIsToldOfEveryFileThatWasSetAside) {
  for (const char* file : {"platform/account.json", "platform/achievements.json", "server/services.sqlite"}) {
    ASSERT_TRUE(ReplaceFile(dataDir.Path() / file, std::string(4096, 'x')));
  }
  // Each shows for a while at its own moment of the start, so every frame is looked at.
  const std::array<const char*, 3> tips = {"账号文件无法读取", "成就记录无法读取", "关卡服务器的存储无法读取"};
  std::set<std::string> told;
  Engine::Current().On(Phase::EndOfFrame).Subscribe([&] {
    for (const char* tip : tips) {
      if (Shows(tip) && told.insert(tip).second) Snapshot(fmt::format("set-aside-{}", told.size()));
    }
  });
  Enter();
  std::ignore = StepUntil([&] { return told.size() == tips.size(); });
  EXPECT_THAT(told, testing::UnorderedElementsAreArray(tips));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
  for (const char* file : {"platform/account.json", "platform/achievements.json", "server/services.sqlite"}) {
    EXPECT_EQ(ReadFile(dataDir.Path() / (file + std::string(".unreadable-1"))), std::string(4096, 'x')) << file;
  }
}

}  // namespace
