#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/disk/files.h"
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

// What a test plants in the place of a file of the data folder: a file of the game that cannot be read, or something
// that is no file at all.
struct Hostile {
  const char* name;
  std::function<void(const fs::path&)> plant;
  fs::file_type kind;
  bool onlyInFilesThatAreRead = false;  // The analytics log is only added to, and takes any bytes as they are.
};

void Plant(const fs::path& file, const std::string& bytes) { ASSERT_TRUE(ReplaceFile(file, bytes)); }

const std::array<Hostile, 7> Hostiles = {{
    {"damaged bytes", [](const fs::path& file) { Plant(file, std::string(4095, 'x') + "\n"); }, fs::file_type::regular,
     true},
    {"over the size limit",
     [](const fs::path& file) {
       Plant(file, "");
       fs::resize_file(file, 300 << 20);
     },
     fs::file_type::regular, true},
    {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, fs::file_type::fifo},
    {"a device", [](const fs::path& file) { ASSERT_EQ(mknod(file.c_str(), S_IFCHR | 0644, makedev(1, 5)), 0); },
     fs::file_type::character},
    {"a folder", [](const fs::path& file) { Plant(file / "inside", "x"); }, fs::file_type::directory},
    {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, fs::file_type::symlink},
    {"a file that may not be read",
     [](const fs::path& file) {
       Plant(file, "{}");
       fs::permissions(file, fs::perms::none);
     },
     fs::file_type::regular},
}};

// Each reader of the data folder, and what the player is told when its file was set aside.
struct Reader {
  const char* file;
  const char* tip;
};

constexpr std::array<Reader, 7> Readers = {{
    {"preferences.json", "存档无法读取"},
    {"Android/version.txt", "资源版本记录无法读取"},
    {"Android/version.txt.added", "新下载资源的记录无法读取"},
    {"platform/account.json", "本机账号文件无法读取"},
    {"platform/achievements.json", "成就记录无法读取"},
    {"platform/analytics.jsonl", "本机统计记录无法读取"},
    {"server/services.sqlite", "本地关卡服务器的存储无法读取"},
}};

// A file that is there but cannot be read is never taken for a missing one, which a new file would replace: whatever
// stands there is kept as it was, the player is told, and the game goes on with a new file. The log is for whoever
// looks into it; the player learns from the screen why the game has begun anew in part.
TEST_F(DataFolderTest, EveryFileThatCannotBeReadIsSetAsideAndThePlayerIsTold) {
  // A folder for each, which stays until the game that runs on it has ended.
  std::deque<TempDir> folders;
  for (const Hostile& hostile : Hostiles) {
    SCOPED_TRACE(hostile.name);
    const fs::path& folder = folders.emplace_back().Path();
    options.dataDir = folder;
    std::vector<Reader> planted;
    for (const Reader& reader : Readers) {
      if (hostile.onlyInFilesThatAreRead && std::string_view(reader.file).starts_with("platform/analytics")) continue;
      fs::create_directories((folder / reader.file).parent_path());
      hostile.plant(folder / reader.file);
      planted.push_back(reader);
    }
    std::set<std::string> told;
    {
      // As root the tests would read a file that the player may not; a thread that the game starts inherits this.
      const NoPermissionOverride asThePlayer;
      Restart();
      // Each tip shows for a while at its own moment of the start, so every frame is looked at.
      Engine::Current().On(Phase::EndOfFrame).Subscribe([&] {
        for (const Reader& reader : planted) {
          if (Shows(reader.tip)) told.insert(reader.tip);
        }
      });
      Enter();
      std::ignore = StepUntil([&] { return told.size() == planted.size(); });
      if (hostile.kind == fs::file_type::fifo) {
        StepSeconds(0.5);
        Snapshot("set-aside");
      }
    }
    std::set<std::string> tips;
    for (const Reader& reader : planted) tips.insert(reader.tip);
    EXPECT_EQ(told, tips);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(planted.size()));
    for (const Reader& reader : planted) {
      const fs::path file = folder / reader.file;
      const fs::path aside = file.string() + ".unreadable-1";
      EXPECT_EQ(fs::symlink_status(aside).type(), hostile.kind) << reader.file;
      const fs::file_type now = fs::symlink_status(file).type();
      EXPECT_TRUE(now == fs::file_type::regular || now == fs::file_type::not_found) << reader.file;
      if (hostile.kind == fs::file_type::directory) {
        EXPECT_EQ(ReadFile(aside / "inside"), "x") << reader.file;
      }
      if (hostile.onlyInFilesThatAreRead) {
        std::error_code missing;
        EXPECT_GE(fs::file_size(aside, missing), 4096) << reader.file;
      }
    }
    EXPECT_EQ(fs::status(folder / "platform/account.json").type(), fs::file_type::regular);
    EXPECT_EQ(fs::status(folder / "server/services.sqlite").type(), fs::file_type::regular);
  }
  options.dataDir = dataDir.Path();
  Restart();
}

}  // namespace
