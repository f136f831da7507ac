#include "platform/local/local_sdk.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/io/files.h"
#include "support/shell.h"

using namespace engine;
using namespace platform;
using testing::ElementsAre;

namespace {

using LocalSdkTest = test::EngineTest;

struct Player final : VideoView, AdInteractionListener {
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
  Time::SetScale(8);

  const auto watchFor = [&](float seconds) {
    video->Show(player);
    EXPECT_EQ(player->notices, "");
    StepSeconds(seconds);
    player->leave();
    player->leave();
    StepSeconds(LocalAds::VideoSeconds);
    return std::exchange(player->notices, "");
  };
  EXPECT_EQ(watchFor(LocalAds::VideoSeconds - 0.5F), "show hide skip close ");
  EXPECT_EQ(watchFor(LocalAds::VideoSeconds + 2), "show complete reward hide close ");

  const auto latecomer = std::make_shared<Player>();
  video->Show(player);
  video->Show(latecomer);
  Step();
  EXPECT_EQ(player->notices, "show ");
  EXPECT_EQ(latecomer->notices, "error close ");
}

TEST_F(LocalSdkTest, TheAccountOutlastsALogoutAndBrokenFilesStartAfresh) {
  for (const char* file : {"platform/account.json", "platform/achievements.json"}) {
    ASSERT_TRUE(ReplaceFile(dataDir.Path() / file, R"([{"id": 5)"));
  }
  const auto await = [this](auto task) {
    EXPECT_FALSE(task.IsDone());
    Step();
    return task.Result();
  };
  std::string id;
  {
    LocalSdk sdk;
    sdk.GetAchievements().Start();
    EXPECT_FALSE(await(sdk.GetAccounts().CurrentUser()));
    id = await(sdk.GetAccounts().Login()).objectId;
    await(sdk.GetAccounts().Logout());
    sdk.GetGate().Start(id);  // Its answer must not reach a stand-in that is gone.
  }
  Step();

  EXPECT_EQ(ReadFile(dataDir.Path() / "platform/account.json.unreadable-1"), R"([{"id": 5)");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("账号文件")));

  Restart();
  LocalSdk sdk;
  EXPECT_FALSE(await(sdk.GetAccounts().CurrentUser()));
  EXPECT_EQ(await(sdk.GetAccounts().Login()).objectId, id);

  std::filesystem::remove_all(dataDir.Path() / "platform");
  EXPECT_NE(await(LocalSdk().GetAccounts().Login()).objectId, id) << "another player with the same seed";
}

TEST_F(LocalSdkTest, AchievementsNeverGoBackAndAreReachedOnce) {
  LocalSdk sdk;
  LocalAchievements& achievements = sdk.GetAchievements();
  std::vector<std::string> banners;
  achievements.OnReached.Subscribe([&](const std::string& id) { banners.push_back(id); });
  achievements.ReportSteps("a", 3);
  achievements.ReportSteps("a", 2);
  achievements.Reach("b");
  achievements.Reach("b");
  achievements.ReportSteps("b", 1);
  Step();
  EXPECT_THAT(achievements.Entries(), ElementsAre(Achievement{"a", false, 3}, Achievement{"b", true}));
  EXPECT_THAT(banners, ElementsAre("b"));
}

TEST_F(LocalSdkTest, TheAnalyticsFilesStayBounded) {
  LocalSdk sdk;
  const std::string filler(LocalAnalytics::FullFileBytes / 10, 'x');
  for (int i = 0; i < 50; ++i) sdk.GetAnalytics().TrackEvent("#event", {{"filler", filler}, {"number", i}});

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path() / "platform")) bytes += file.file_size();
  EXPECT_LT(bytes, 2 * (LocalAnalytics::FullFileBytes + filler.size()));
  EXPECT_TRUE(ReadFile(sdk.GetAnalytics().File())->ends_with("\"number\":49}}\n"));
}

TEST_F(LocalSdkTest, TheAnalyticsWriteNoFileOutsideTheFolder) {
  const test::TempDir outside;
  const std::filesystem::path theirs = outside.Path() / "theirs";
  ASSERT_TRUE(ReplaceFile(theirs, "theirs"));
  LocalSdk sdk;
  const std::filesystem::path& file = sdk.GetAnalytics().File();
  std::filesystem::create_directories(file.parent_path());
  for (int event = 0; event < 2; ++event) {
    std::filesystem::create_symlink(theirs, file);
    sdk.GetAnalytics().TrackEvent("#event", {});
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_THAT(*ReadFile(file), testing::StartsWith("{\"time\""));
    std::filesystem::remove(file);
  }
}

}  // namespace
