#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <tuple>

#include "engine/application/application.h"
#include "engine/disk/data_file.h"
#include "engine/disk/files.h"
#include "engine/disk/folder_lock.h"
#include "engine/disk/reading.h"
#include "support/shell.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Files in the data folder, as every reader and writer of the game meets them.
class DiskTest : public test::EngineTest {
 protected:
  void Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) std::filesystem::remove_all(entry);
  }
  const std::filesystem::path file = dataDir.Path() / "some.json";
};

// A file or a pipe where one of the game's folders belongs would keep every file of that folder from being written
// for ever. It is kept beside the folder, and the player hears of it as of a file that cannot be read.
TEST_F(DiskTest, WhatStandsWhereAFolderBelongsIsSetAsideAndTold) {
  std::vector<SetAsideFile> told;
  SetAsideFiles::Instance().OnSetAside.Subscribe([&told](const SetAsideFile& file) { told.push_back(file); });
  const std::filesystem::path platform = dataDir.Path() / "platform", server = dataDir.Path() / "server";
  ASSERT_TRUE(ReplaceFile(platform, "a save of someone's"));
  ASSERT_EQ(mkfifo(server.c_str(), 0644), 0);

  ASSERT_TRUE(ReplaceFile(platform / "account.json", "{}"));
  MakeFolders(server / "deeper");
  EXPECT_TRUE(std::filesystem::is_directory(server / "deeper"));
  EXPECT_EQ(ReadFile(platform / "account.json"), "{}");
  EXPECT_EQ(ReadFile(dataDir.Path() / "platform.unreadable-1"), "a save of someone's");
  EXPECT_TRUE(std::filesystem::is_fifo(dataDir.Path() / "server.unreadable-1"));
  ASSERT_THAT(told, SizeIs(2));
  EXPECT_EQ(told[0].file, platform);
  EXPECT_EQ(told[1].keptAs, dataDir.Path() / "server.unreadable-1");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_THAT(errors, SizeIs(2));
  EXPECT_THAT(errors[0], testing::HasSubstr("应当是一个文件夹"));
}

// A reader that took a refused file for a missing one would write a new one over it.
TEST_F(DiskTest, AMissingFileIsToldFromOneThatIsThereButCannotBeRead) {
  using Found = FileRead::Found;
  const std::filesystem::path place = dataDir.Path() / "place";
  const auto planted = std::to_array<std::tuple<const char*, std::function<void()>, Found>>({
      {"nothing", [] {}, Found::Missing},
      {"a link to nothing", [&] { std::filesystem::create_symlink(dataDir.Path() / "gone", place); }, Found::Missing},
      {"a file", [&] { ASSERT_TRUE(ReplaceFile(place, "12345")); }, Found::File},
      {"a link to a file", [&] {
         ASSERT_TRUE(ReplaceFile(file, "12345"));
         std::filesystem::create_symlink(file, place);
       },
       Found::File},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }, Found::Refused},
      {"a device", [&] { std::filesystem::create_symlink("/dev/zero", place); }, Found::Refused},
      {"a folder", [&] { std::filesystem::create_directory(place); }, Found::Refused},
      {"too large", [&] { ASSERT_TRUE(ReplaceFile(place, "123456")); }, Found::Refused},
      {"not to be read", [&] {
         ASSERT_TRUE(ReplaceFile(place, "12345"));
         std::filesystem::permissions(place, std::filesystem::perms::none);
       }, Found::Refused},
  });
  for (const auto& [name, plant, found] : planted) {
    Empty();
    plant();
    const test::NoPermissionOverride asAnyUser;
    const FileRead read = ReadWhole(place, 5);
    EXPECT_EQ(read.found, found) << name;
    EXPECT_EQ(read.bytes, found == Found::File ? "12345" : "") << name;
    EXPECT_EQ(read.reason.empty(), found != Found::Refused) << name << ": " << read.reason;
    EXPECT_EQ(LookAt(place).found,
              found == Found::Refused && std::string_view(name) == "too large" ? Found::File : found)
        << name;
    EXPECT_EQ(ReadFile(place, 5), found == Found::File ? std::optional<std::string>("12345") : std::nullopt) << name;
  }
}

// Where a file that cannot be read cannot be moved either, nothing takes its place until it can be.
TEST_F(DiskTest, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
  const std::filesystem::path folder = dataDir.Path() / "kept";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(mkfifo((folder / "file").c_str(), 0644), 0);
  std::vector<SetAsideFile> told;
  SetAsideFiles::Instance().OnSetAside.Subscribe([&told](const SetAsideFile& file) { told.push_back(file); });
  DataFile kept(folder / "file");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    const test::NoPermissionOverride asAnyUser;
    EXPECT_EQ(kept.Read(), std::nullopt);
    EXPECT_TRUE(kept.WasUnreadable());
    EXPECT_FALSE(kept.Replace("new"));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("也无法将它移开"), testing::HasSubstr("还无法移开")));
  ASSERT_THAT(told, SizeIs(1));
  EXPECT_EQ(told[0].keptAs, std::nullopt);
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "file"));

  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_TRUE(kept.Replace("new"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "file.unreadable-1"));
  EXPECT_EQ(ReadFile(folder / "file"), "new");
}

// A limit on the size of files, as `ulimit -f` sets: a write that reaches it fails and does not end the game.
TEST(FileSizeLimitTest, AWriteThatReachesItFailsAsOnAFullDisk) {
  const test::TempDir folder;
  const auto writeAtTheLimit = [&folder] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    const Engine running({.dataDir = folder.Path(), .printLogFrom = std::nullopt});
    std::exit(TryReplaceFile(folder.Path() / "file", "bytes") ? 0 : 1);
  };
  EXPECT_EXIT(writeAtTheLimit(), testing::ExitedWithCode(0), "");
}

// Whatever a full disk cuts off is taken back, so that the next line does not join a broken one.
TEST(FileSizeLimitTest, AnAppendIsWholeOrNotAtAll) {
  const test::TempDir folder;
  const std::filesystem::path log = folder.Path() / "log";
  ASSERT_EQ(TryAppendToFile(log, "first\n"), std::nullopt);
  {
    const test::FullDisk full;
    rlimit few{};
    getrlimit(RLIMIT_FSIZE, &few);
    few.rlim_cur = 9;  // Three bytes of the next line.
    setrlimit(RLIMIT_FSIZE, &few);
    EXPECT_NE(TryAppendToFile(log, "second\n"), std::nullopt);
  }
  ASSERT_EQ(TryAppendToFile(log, "third\n"), std::nullopt);
  EXPECT_EQ(ReadFile(log), "first\nthird\n");
}

TEST(FolderLockTest, RefusesASecondGameUntilTheFirstEnds) {
  const test::TempDir temp;
  std::optional<FolderLock> first(temp.Path() / "new");
  EXPECT_THROW(FolderLock(temp.Path() / "new"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(FolderLock(temp.Path() / "new"));
}

TEST(FolderLockTest, HoldsWhateverIsDeletedInTheFolder) {
  const test::TempDir temp;
  const FolderLock first(temp.Path());
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) std::filesystem::remove_all(entry);
  EXPECT_THROW(FolderLock{temp.Path()}, std::runtime_error);
}

// Someone who may write in the data folder but not beside it plants links there to have the game write for them.
TEST(FileLinkTest, NothingIsWrittenWhereALinkInTheFolderPoints) {
  const test::TempDir folder, outside;
  const std::filesystem::path theirs = outside.Path() / "theirs", missing = outside.Path() / "missing";
  ASSERT_TRUE(ReplaceFile(theirs, "theirs"));
  const auto plant = [](const std::filesystem::path& at, const std::filesystem::path& target) {
    std::filesystem::remove(at);
    std::filesystem::create_symlink(target, at);
  };
  for (const auto& target : {theirs, missing}) {
    const std::filesystem::path file = folder.Path() / "file", log = folder.Path() / "log";
    for (const auto& link : {file, std::filesystem::path(file.string() + ".partial")}) {
      plant(link, target);
      EXPECT_TRUE(ReplaceFile(file, "ours"));
      EXPECT_FALSE(std::filesystem::is_symlink(file));
      EXPECT_EQ(ReadFile(file), "ours");
    }
    plant(log, target);
    EXPECT_EQ(TryAppendToFile(log, "a"), std::nullopt);
    EXPECT_EQ(TryAppendToFile(log, "b"), std::nullopt);
    EXPECT_EQ(ReadFile(log), "ab");

    plant(folder.Path() / "lock", target);
    EXPECT_NO_THROW(FolderLock{folder.Path()});
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
}

// Many desktops have a link on the way to the data folder, and a player may choose one: that is no one's attack.
TEST(FileLinkTest, ALinkOnTheWayToTheDataFolderIsFollowedAndOneInsideItIsNot) {
  const test::TempDir real, outside;
  const std::filesystem::path linked = outside.Path() / "share";
  std::filesystem::create_symlink(real.Path(), linked);
  const Engine running({.dataDir = linked / "teatable", .printLogFrom = std::nullopt});
  const std::filesystem::path& dataDir = Engine::Current().Options().dataDir;
  EXPECT_EQ(dataDir, std::filesystem::canonical(real.Path()) / "teatable");
  EXPECT_EQ(Application::DataDir(), dataDir);

  const std::filesystem::path theirs = outside.Path() / "theirs";
  std::filesystem::create_directories(theirs / "deeper");
  std::filesystem::create_directories(dataDir / "cache");
  std::filesystem::create_symlink(theirs, dataDir / "platform");
  std::filesystem::create_symlink(theirs, dataDir / "cache/inner");
  std::filesystem::create_symlink(outside.Path() / "missing", dataDir / "shared");
  for (const auto& file : {dataDir / "platform/a.json", dataDir / "cache/inner/deeper/b.png", dataDir / "shared/c"}) {
    EXPECT_TRUE(ReplaceFile(file, "ours")) << file;
    EXPECT_EQ(ReadFile(file), "ours");
  }
  EXPECT_EQ(TryAppendToFile(dataDir / "platform/log", "line"), std::nullopt);
  EXPECT_FALSE(std::filesystem::is_symlink(dataDir / "platform"));
  EXPECT_FALSE(std::filesystem::exists(outside.Path() / "missing"));
  EXPECT_TRUE(std::filesystem::is_empty(theirs / "deeper"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(theirs), {}), 1);

  // A file where a folder belongs is no folder to write into: it is kept aside, and the folder made.
  ASSERT_TRUE(ReplaceFile(dataDir / "plain", "file"));
  EXPECT_EQ(TryReplaceFile(dataDir / "plain/d", "ours"), std::nullopt);
  EXPECT_EQ(ReadFile(dataDir / "plain.unreadable-1"), "file");
}

// Deleted under a running game, the folder may be made again by a second game on the same path, which its lock does
// not hold. The first then writes nothing more: into that folder it would overwrite the second game's save.
TEST(FolderLockTest, AGameWritesNothingIntoAFolderThatTookTheDeletedOnesPlace) {
  const test::TempDir temp;
  const std::filesystem::path folder = temp.Path() / "data";
  const FolderLock first(folder);
  const Engine running({.dataDir = folder, .printLogFrom = std::nullopt});
  ASSERT_TRUE(ReplaceFile(folder / "save", "first"));
  std::filesystem::remove_all(folder);
  {
    const FolderLock second(folder);
    std::ofstream(folder / "save") << "second";  // The second game, a process of its own.
  }
  EXPECT_TRUE(ReplaceFile(temp.Path() / "elsewhere", "ok"));  // Outside the folder writing goes on.
  EXPECT_NE(TryReplaceFile(folder / "save", "first again"), std::nullopt);
  EXPECT_NE(TryAppendToFile(folder / "log", "line"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "save"), "second");
}

TEST(FileNameTest, NamesFromOutsideMustStayInTheirFolder) {
  for (const char* name : {"a.bundle", "sub/a..b", "./a"}) EXPECT_TRUE(StaysInsideFolder(name)) << name;
  for (const char* name : {"", ".", "..", "/etc/x", "../a", "a/../../b", "a/", "..\\a", "c:a"}) {
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
  }
}

}  // namespace
}  // namespace engine
