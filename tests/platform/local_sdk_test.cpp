#include "platform/local/local_sdk.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <ranges>
#include <tuple>

#include <sys/stat.h>

#include "engine/core/time.h"
#include "engine/disk/data_file.h"
#include "engine/disk/files.h"
#include "support/shell.h"

using namespace engine;
using namespace platform;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using LocalSdkTest = test::EngineTest;

// Serves as both the view and the listener and writes the calls of both into one string, so that
// their order relative to each other can be checked.
struct Player final : VideoView, AdInteractionListener {
  // Keeps the callback, by which a test leaves the video as the player would.
  void Show(std::function<void()> onLeave) override { leave = std::move(onLeave); }
  void SetSecondsLeft(int) override {}
  void Hide() override { notices += "hide "; }

  void OnAdShow() override { notices += "show "; }
  void OnAdClose() override { notices += "close "; }
  void OnVideoComplete() override { notices += "complete "; }
  void OnVideoError() override { notices += "error "; }
  void OnRewardVerify(bool, int, const std::string&, int, const std::string&) override { notices += "reward "; }
  void OnSkippedVideo() override { notices += "skip "; }
  void OnAdClick() override { notices += "click "; }

  std::function<void()> leave;
  std::string notices;
};

TEST_F(LocalSdkTest, TheVideoRunsInRealTimeAndSendsItsNoticesInOrder) {
  LocalSdk sdk;
  const auto player = std::make_shared<Player>();
  sdk.GetAds().SetView(player);
  const auto video = sdk.GetAds().MakeRewardedVideo({});
  // At this scale game time runs eight times as fast. The video must not follow it, or the early
  // leave below would come after its end.
  Time::SetScale(8);

  // Shows the video, leaves after the given time and returns the notices. Nothing may arrive
  // inside Show itself. Leaving twice must add nothing, and the wait of a full video length
  // afterwards would bring out any late notice. The exchange empties the string for the next run.
  const auto watchFor = [&](float seconds) {
    video->Show(player);
    EXPECT_EQ(player->notices, "");
    StepSeconds(seconds);
    player->leave();
    player->leave();
    StepSeconds(LocalAds::VideoSeconds);
    return std::exchange(player->notices, "");
  };
  // Left half a second before the end, the video counts as skipped and gives no reward.
  EXPECT_EQ(watchFor(LocalAds::VideoSeconds - 0.5F), "show hide skip close ");
  // Here the end is reached first, so the reward comes before the player leaves, and hide and
  // close follow when he does.
  EXPECT_EQ(watchFor(LocalAds::VideoSeconds + 2), "show complete reward hide close ");

  const auto latecomer = std::make_shared<Player>();
  video->Show(player);
  // A second request while a video is running gets an error and a close, and the running one gets
  // no further notice from it.
  video->Show(latecomer);
  Step();
  EXPECT_EQ(player->notices, "show ");
  EXPECT_EQ(latecomer->notices, "error close ");
}

TEST_F(LocalSdkTest, TheAccountOutlastsALogoutAndBrokenFilesStartAfresh) {
  for (const char* file : {"platform/account.json", "platform/achievements.json"}) {
    ASSERT_TRUE(ReplaceFile(dataDir.Path() / file, R"([{"id": 5)"));
  }
  // Each task must still be open when it is returned and be done one step later.
  const auto await = [this](auto task) {
    EXPECT_FALSE(task.IsDone());
    Step();
    return task.Result();
  };
  std::string id;
  std::vector<std::filesystem::path> setAside;
  {
    LocalSdk sdk;
    // Subscribed before anything is read, because a broken file is set aside when its service
    // first needs it: the achievements at Start, the account at CurrentUser. The expected order of
    // the paths follows from that.
    SetAsideFiles::Instance().OnSetAside.Subscribe(
        [&setAside](const SetAsideFile& file) { setAside.push_back(file.keptAs.value()); });
    sdk.GetAchievements().Start();
    EXPECT_FALSE(await(sdk.GetAccounts().CurrentUser()));
    id = await(sdk.GetAccounts().Login()).objectId;
    await(sdk.GetAccounts().Logout());
    sdk.GetGate().Start(id);  // Its answer must not reach a stand-in that is gone.
  }
  Step();

  // Both are kept for whoever can mend them, and the game is told so that it can tell the player.
  for (const char* file : {"platform/achievements.json", "platform/account.json"}) {
    EXPECT_EQ(ReadFile(dataDir.Path() / (file + std::string(".unreadable-1"))), R"([{"id": 5)") << file;
  }
  EXPECT_THAT(setAside, ElementsAre(dataDir.Path() / "platform/achievements.json.unreadable-1",
                                    dataDir.Path() / "platform/account.json.unreadable-1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("achievements.json"), testing::HasSubstr("account.json")));

  Restart();
  LocalSdk sdk;
  // The logout is remembered over the restart, so nobody is logged in. Logging in again gives the
  // same ID as before.
  EXPECT_FALSE(await(sdk.GetAccounts().CurrentUser()));
  EXPECT_EQ(await(sdk.GetAccounts().Login()).objectId, id);

  // Without its folder the account is new and must get another ID.
  std::filesystem::remove_all(dataDir.Path() / "platform");
  EXPECT_NE(await(LocalSdk().GetAccounts().Login()).objectId, id) << "another player with the same seed";
}

TEST_F(LocalSdkTest, AchievementsNeverGoBackAndAreReachedOnce) {
  LocalSdk sdk;
  LocalAchievements& achievements = sdk.GetAchievements();
  std::vector<std::string> banners;
  achievements.OnReached.Subscribe([&](const std::string& id) { banners.push_back(id); });
  achievements.ReportSteps("a", 3);
  // A lower number of steps is ignored, so 3 remains. Steps reported for "b" once it is reached
  // change nothing either.
  achievements.ReportSteps("a", 2);
  achievements.Reach("b");
  achievements.Reach("b");
  achievements.ReportSteps("b", 1);
  Step();
  EXPECT_THAT(achievements.Entries(), ElementsAre(Achievement{"a", false, 3}, Achievement{"b", true}));
  EXPECT_THAT(banners, ElementsAre("b"));
}

// On a full disk a reached achievement stays reached, is announced once, and is written when there is room again, on
// the save record's slow schedule and not at every report.
TEST_F(LocalSdkTest, AchievementsThatCannotBeWrittenAreWrittenWhenThereIsRoom) {
  LocalSdk sdk;
  LocalAchievements& achievements = sdk.GetAchievements();
  std::vector<std::string> banners;
  achievements.OnReached.Subscribe([&](const std::string& id) { banners.push_back(id); });
  const std::filesystem::path file = dataDir.Path() / "platform/achievements.json";
  {
    // The disk is full until the end of this block. The reports go on once a second to show that
    // they do not cause a write each.
    const test::FullDisk full;
    achievements.Reach("a");
    achievements.ReportSteps("b", 1);
    for (int second = 0; second < 25; ++second) {
      achievements.Reach("a");
      achievements.ReportSteps("b", 1);
      StepSeconds(1);
    }
  }
  EXPECT_THAT(banners, ElementsAre("a"));
  EXPECT_THAT(achievements.Entries(), ElementsAre(Achievement{"a", true}, Achievement{"b", false, 1}));
  // The errors come at the first report and at about 10 and 20 seconds, which makes three in 25.
  EXPECT_THAT(TakeErrors(), SizeIs(3)) << "one for the report and one each 10 s";
  EXPECT_FALSE(ReadFile(file));
  // Eleven seconds is just over one interval. The file must be written now without any new report.
  StepSeconds(11);
  EXPECT_THAT(*ReadFile(file), testing::AllOf(testing::HasSubstr("\"a\""), testing::HasSubstr("\"b\"")));
  Restart();
  LocalSdk again;
  again.GetAchievements().Start();
  EXPECT_THAT(again.GetAchievements().Entries(), SizeIs(2));
}

// A line that a full disk cut short is taken back: the log stays one whole event to a line.
TEST_F(LocalSdkTest, AnAnalyticsLineIsWholeOrNotThere) {
  LocalSdk sdk;
  sdk.GetAnalytics().TrackEvent("#first", {});
  // The size after one whole line is the base for the limit below.
  const std::uintmax_t size = std::filesystem::file_size(sdk.GetAnalytics().File());
  {
    const test::FullDisk full;
    rlimit few{};
    getrlimit(RLIMIT_FSIZE, &few);
    // Leaves room for five more bytes, so the write begins and then fails partway. The filler
    // alone has 100 bytes, so the line cannot fit.
    few.rlim_cur = size + 5;
    setrlimit(RLIMIT_FSIZE, &few);
    sdk.GetAnalytics().TrackEvent("#cut", {{"filler", std::string(100, 'x')}});
  }
  // This line must start where the cut one began. If the five bytes were still there, it would be
  // joined to them and could not be parsed.
  sdk.GetAnalytics().TrackEvent("#third", {});
  const std::string log = *ReadFile(sdk.GetAnalytics().File());
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("#cut")));
  EXPECT_EQ(std::ranges::count(log, '\n'), 2);
  for (const auto& line : std::views::split(log, '\n')) {
    // The log ends in a line break, so the last piece of the split is empty and is let through.
    const std::string text(line.begin(), line.end());
    EXPECT_TRUE(text.empty() || nlohmann::json::accept(text)) << text;
  }
}

// Also when something stands where the full log goes, which would keep it from turning over: it is set aside.
TEST_F(LocalSdkTest, TheAnalyticsFilesStayBounded) {
  const std::filesystem::path old = dataDir.Path() / "platform/analytics.jsonl.old";
  // Each entry puts something different at the old log's path. The lambdas return nothing, as the
  // ASSERT macros inside them require.
  const std::vector<std::pair<const char*, std::function<void()>>> inTheWay = {
      {"nothing", [] {}},
      {"a folder", [&] { ASSERT_TRUE(ReplaceFile(old / "inside", "x")); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(old.c_str(), 0644), 0); }},
  };
  for (const auto& [what, plant] : inTheWay) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(dataDir.Path() / "platform");
    // The folder must exist before the pipe can be made in it.
    std::filesystem::create_directories(old.parent_path());
    plant();
    LocalSdk sdk;
    // Each event takes a little over a tenth of a full file, so fifty of them fill it about five
    // times and the log turns over repeatedly.
    const std::string filler(LocalAnalytics::FullFileBytes / 10, 'x');
    for (int i = 0; i < 50; ++i) sdk.GetAnalytics().TrackEvent("#event", {{"filler", filler}, {"number", i}});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path() / "platform")) {
      if (file.is_regular_file()) bytes += file.file_size();
    }
    // There are two files, the current and the old one, and each may go over the limit by no more
    // than about one event.
    EXPECT_LT(bytes, 2 * (LocalAnalytics::FullFileBytes + filler.size()));
    // The newest event must be in the current file, whatever was dropped before it.
    EXPECT_TRUE(ReadFile(sdk.GetAnalytics().File())->ends_with("\"number\":49}}\n"));
    // symlink_status looks at the path itself and does not follow a link there.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(old)));
    if (std::string_view(what) == "a folder") {
      // What was in the folder is kept under the new name and not deleted.
      EXPECT_EQ(ReadFile(old.string() + ".unreadable-1/inside"), "x");
    }
    std::ignore = TakeErrors();
  }
}

TEST_F(LocalSdkTest, TheAnalyticsWriteNoFileOutsideTheFolder) {
  const test::TempDir outside;
  const std::filesystem::path theirs = outside.Path() / "theirs";
  ASSERT_TRUE(ReplaceFile(theirs, "theirs"));
  LocalSdk sdk;
  const std::filesystem::path& file = sdk.GetAnalytics().File();
  std::filesystem::create_directories(file.parent_path());
  // The second round puts the link there after the log has already been written to once, so the
  // check cannot be a matter of the first write alone.
  for (int event = 0; event < 2; ++event) {
    // A write that followed this link would change the file outside the folder. Instead the event
    // must end up in a log of its own at this path.
    std::filesystem::create_symlink(theirs, file);
    sdk.GetAnalytics().TrackEvent("#event", {});
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_THAT(*ReadFile(file), testing::StartsWith("{\"time\""));
    // Clears the path so that the next round can put its link there.
    std::filesystem::remove(file);
  }
}

}  // namespace
