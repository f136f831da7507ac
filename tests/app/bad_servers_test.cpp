/*
 * Plays the game against servers that are down, stall, talk nonsense or send too slowly, and
 * checks that the player can still get in and go on. The service addresses are set before the game
 * is entered, either to a dead one or to the one local HttpServer. AnyAnswer, Nonsense and
 * SpoiltAsset make the replies on the server's threads, while the test drives a RandomPlayer
 * through the panels and a life.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

#include "app/mutations.h"
#include "app/random_player.h"
#include "app/trials.h"
#include "data/update/asset_update_manager.h"
#include "engine/disk/files.h"
#include "engine/scene/scene.h"
#include "engine/web/web_client.h"
#include "framework/codec/codec.h"
#include "framework/json/value.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/setup/set_panel.h"
#include "support/http_server.h"
#include "support/keyboard.h"

namespace {

using namespace engine;
using namespace test;
using Corvane::Codec::ToBase64;

// One server in the place of all. It has a generator of its own, since it answers on its own threads.
class BadServers : public Trial {
 protected:
  // Errors still logged at the end are let pass, as bad answers are expected to cause some. A test
  // that wants a clean log checks TakeErrors itself.
  ~BadServers() override { ForgiveErrors(); }

  void UseForEverything(const std::string& url) {
    settings.AssetServerUrl = settings.LevelServerUrl = settings.GiftCodeUrl = settings.TokenApiUrl = url;
  }

  // Has every member that any endpoint's answer needs.
  std::string AnyAnswer(bool spoilt) {
    const auto examples =
        Corvane::Json::Value::Parse(ReadFile(SourceDir() / "content/server/example_levels.json").value());
    const std::string level = OneOf(examples.AsArray(), whim).At("Level").ToText();
    // The name is mutated even in an answer that is not spoilt. Base64 has no quotes or
    // backslashes, so the damage cannot break the JSON around it.
    const std::string item =
        fmt::format(R"("eventname":"{}","updatetime":"2027","likecount":3)", ToBase64(Mutate::Text("拜年", whim)));
    // Doubled braces print as single ones. Argument 0 goes in four times: once at the top and once
    // in each event item. The level is mutated before it is encoded, so its own reader meets the
    // damage and not just the Base64 decoder.
    const std::string answer = fmt::format(
        R"({{"code":0,"error":"不行","archive":"t","selfevents":"1,2","cancreate":"1","customid":7,{0},"eventjson":"{1}",
             "eventitems":[{{"id":1,{0}}},{{"id":2,{0}}},{{"id":3,{0}}}],"content_obj":[{{"name":"Diamond","number":3}},
             {{"name":"NewYearPack","number":1}},{{"name":"LevelMaker","number":1}}]}})",
        item, ToBase64(spoilt ? Mutate::Json(level, 10, whim) : level));
    return spoilt ? Mutate::Json(answer, 5, whim) : answer;
  }

  HttpReply Nonsense(const HttpRequest& request) {
    if (request.path == "/Login" && !OnceIn(8, whim)) return {AnyAnswer(false)};  // Or little else would be asked.
    if (OnceIn(8, whim)) return {"<html>请先登录酒店的网络</html>", OneOf(std::array{200, 204, 302, 404, 500}, whim)};
    if (!request.path.starts_with("/taptap/")) return {AnyAnswer(true)};
    return {.body = SpoiltAsset(std::filesystem::path(request.path).filename()),
            .headers = {{"Content-MD5", std::to_string(whim.Int(0, 3))}}};
  }

  std::string SpoiltAsset(std::string name) {
    // The bytes of one bundle may so arrive under the name of another, or in place of the version
    // list.
    if (OnceIn(8, whim)) name = "other.bundle";
    std::string bytes = ReadFile(BinaryDir() / "assets/streaming/Android" / name).value_or("?");
    if (name != "version.txt") return OnceIn(3, whim) ? Mutate::Bytes(bytes, whim) : bytes;
    // A line like "other.bundle 1" becomes "other.bundle 2", so that version differs from the
    // packaged one.
    std::ranges::replace(bytes, '1', '2');
    return Mutate::Text(bytes, whim);
  }

  void UseEveryService() {
    ASSERT_TRUE(player.ReturnToTheSetPanel()) << player.Whereabouts();
    PressKey(Key::W);
    Click(*UI().setPanel->SetPanel_DayFirstShareAwardButton);
    player.Redeem("DALIBAO");
    ASSERT_TRUE(player.ReturnToTheSetPanel()) << player.Whereabouts();
    Click(*UI().setPanel->SetPanel_SelfSelectButton);
    player.Wander(60);
  }

  void PlayALife() {
    ASSERT_TRUE(player.ReturnToTheSetPanel() && player.StartALife() && player.FinishTheLife()) << player.Whereabouts();
  }

  Random whim{static_cast<std::uint64_t>(GetParam())};
  RandomPlayer player{random};
  // Declared last and so destroyed first, before whim, which the handlers draw from.
  HttpServer server;
};

// Classes of their own, though empty, let each group of tests have its own seeds below.
class SilentServers : public BadServers {};
class FailingServers : public BadServers {};

// Servers that answer, but never get to the end. The limits are short, so that each is found out in a second or two.
class SlowServers : public BadServers {
 protected:
  SlowServers() { WebClient::Instance().limits.silenceSeconds = 1; }

  // Answers for the version list, and 404 for every file.
  void ListOnTheAssetServer(HttpReply list) {
    server.On("/taptap/*", [list = std::move(list)](const HttpRequest& request) {
      return request.path.ends_with("/version.txt") ? list : HttpReply{.status = 404};
    });
    settings.AssetServerUrl = server.Url();
  }

  // Counts every request to the server. These are the asset server's alone, since the tests that
  // use it point no other address there.
  std::size_t AskedOfTheAssetServer() const { return server.Requests().size(); }
  std::string InstalledVersions() const { return ReadFile(dataDir.Path() / "Android/version.txt").value_or(""); }
};

TEST_P(SilentServers, ALifeCanBePlayedWhileAllAreDown) {
  UseForEverything(HttpServer::DeadUrl());
  BecomeAVeteran();
  Enter();
  UseEveryService();
  PlayALife();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_P(SilentServers, ALifeCanBePlayedWhileAllAreStalled) {
  server.Hold();
  UseForEverything(server.Url());
  WebClient::Instance().limits.silenceSeconds = 1;
  player.waitsForAnswers = false;
  Enter();
  PlayALife();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Each wait mask stays up until its request is given up, which takes seconds of real time.
TEST_P(FailingServers, EveryPanelCanBeLeftWhenTheyStallAfterTheLogin) {
  server.On("/*", [this](const HttpRequest&) { return HttpReply{AnyAnswer(false)}; });
  UseForEverything(server.Url());
  WebClient::Instance().limits.silenceSeconds = 1;
  BecomeAVeteran();
  Enter();
  Click(*UI().setPanel->SetPanel_SelfSelectButton);
  // The number of steps is drawn anew for each seed, so the stall can catch the player in
  // different panels.
  player.Wander(random.Int(2, 20));
  server.Hold();
  player.waitsForAnswers = false;
  player.Wander(30);
  UseEveryService();
  PlayALife();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_P(BadServers, ALifeCanBePlayedWhileAllTalkNonsense) {
  server.On("/*", [this](const HttpRequest& request) { return Nonsense(request); });
  UseForEverything(server.Url());
  BecomeAVeteran();
  ASSERT_TRUE(TryToEnter()) << player.Whereabouts();
  UseEveryService();
  PlayALife();
}

TEST_P(SlowServers, TheGameStartsOnItsOwnFilesWhenTheAssetServerListsThousandsThatItHasNot) {
  std::string listed;
  for (int i = 0; i < 100'000; ++i) listed += fmt::format("lost{}.bundle 1\n", i);
  ListOnTheAssetServer({.body = listed, .headers = {{"Content-MD5", "1"}}});
  Enter();
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
  // The log line below tells of 32 misses in a row. With the checksum and the list that makes 34
  // requests, far from 100,000.
  EXPECT_LT(AskedOfTheAssetServer(), 40);
  EXPECT_THAT(InstalledVersions(), testing::Not(testing::HasSubstr("lost")));
  EXPECT_TRUE(Logged("资源服务器接连32个文件没有给出"));
}

TEST_P(SlowServers, TheGameStartsOnItsOwnFilesWhenTheAssetServerDripsItsVersionList) {
  AssetUpdateManager::Instance().serverSeconds = 3600;  // The request itself must give up.
  // At 4 bytes a second the 10,014 bytes would take some 2,500 seconds, which is less than
  // serverSeconds, so that limit would not end it. The one real entry comes last, and a list cut
  // short does not have it.
  ListOnTheAssetServer(
      {.body = std::string(10'000, '\n') + "other.bundle 9", .headers = {{"Content-MD5", "1"}}, .bytesPerSecond = 4});
  Enter();
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
  EXPECT_EQ(AskedOfTheAssetServer(), 2) << "the checksum and the list, and no file";
  EXPECT_THAT(InstalledVersions(), testing::Not(testing::HasSubstr("other.bundle 9")));
}

TEST_P(SlowServers, AGiftCodeQueryThatDripsEndsAndThePlayerIsTold) {
  // The whole gift is in the first 47 bytes. The 10,000 blanks after it would take 5,000 seconds,
  // so the answer holds a gift but is very long in ending.
  server.On("/api/*", [](const HttpRequest&) {
    return HttpReply{.body = R"({"content_obj":[{"name":"Diamond","number":3}]})" + std::string(10'000, ' '),
                     .bytesPerSecond = 2};
  });
  settings.GiftCodeUrl = server.Url();
  BecomeAVeteran();
  Enter();
  Click(*UI().setPanel->SetPanel_DayFirstShareAwardButton);
  TypeInto(*Scene::Instance().Find<GiftCodeEntry>()->RedemptionCodeInputField, "DALIBAO");
  Press("兑换");
  // Must be seen first: the wait below would also end at once if the query had never begun.
  ASSERT_TRUE(Shows("查询中"));
  ASSERT_TRUE(StepUntil([] { return !Shows("查询中"); }));
  EXPECT_TRUE(Shows("礼包码查询超时，请检查网络后再试"));
  EXPECT_EQ(Save().DiamondCount, 40);
}

// A suite without a line here runs no tests; the line for BadServers does not cover the classes
// derived from it.
INSTANTIATE_TEST_SUITE_P(Seed, SilentServers, Seeds(1, 4));
INSTANTIATE_TEST_SUITE_P(Seed, SlowServers, Seeds(1, 1));
INSTANTIATE_TEST_SUITE_P(Seed, FailingServers, Seeds(1, 6));
INSTANTIATE_TEST_SUITE_P(Seed, BadServers, Seeds(2, 60));

}  // namespace
