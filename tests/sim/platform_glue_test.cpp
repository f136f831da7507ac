/*
 * Runs the game against a scripted platform and a local web server and checks what the player, the
 * log and the platform get to hear about logins, analytics, achievements, video ads, shared
 * pictures and gift codes. A test sets Sdk().script to choose the step that fails, makes its
 * request and steps frames until the answer must have come. Answers are gathered in a list and not
 * in a flag, because a second answer to one request has to show up as well. Restart begins a new
 * run on the stored data, which tells what was really saved.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/tables/json_to_datas.h"
#include "engine/disk/files.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/web/web_client.h"
#include "framework/json/value.h"
#include "sim_support/sim.h"
#include "support/http_server.h"
#include "support/pictures.h"

using namespace engine;
using platform::Achievement;
using platform::Error;
using platform::Script;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Frames to go on after a request, so that a late or second answer is still caught.
constexpr int FramesToSettle = 10;

class LoginTest : public test::SimTest {
 protected:
  // All that the screens hear within a few frames.
  std::vector<bool> InitSDK() {
    // A member and not a local list, since the callback stays in use: the gate can speak again
    // after this function has returned, and those answers land here too.
    answers.clear();
    Game().InitSDK([this](bool mayEnter) {
      answers.push_back(mayEnter);
      // Taken inside the callback, so that a test sees the account as the screens would at that
      // very moment.
      userAtAnswer = Game().SDKUserID();
    });
    Step(FramesToSettle);
    return answers;
  }

  std::vector<bool> answers;
  std::string userAtAnswer;
};

TEST_F(LoginTest, ThePlayerIsLetInOncePerStartAndKeepsTheirAccount) {
  Game().PlugIn(PlatformSettings{.ClientId = "id", .ClientToken = "secret", .CloudServerUrl = "https://cloud.invalid"});
  EXPECT_THAT(InitSDK(), ElementsAre(true));
  // This call would hear two answers if the listeners of the first one were still in place beside
  // its own.
  EXPECT_THAT(InitSDK(), ElementsAre(true));
  const std::string user = userAtAnswer;
  EXPECT_EQ(Sdk().GetGate().UserId(), user);
  EXPECT_TRUE(Sdk().GetGate().IsPlaying());
  EXPECT_EQ(Game().Platform(), "TapTap");
  EXPECT_EQ(Sdk().StartedWith()->clientToken, "secret");
  EXPECT_FALSE(Logged("secret"));

  Restart();
  // The login is set to fail, so being let in shows that the stored account was enough.
  Sdk().script.loginError = Error(1, "a known user needs no login");
  EXPECT_THAT(InitSDK(), ElementsAre(true));
  EXPECT_EQ(Game().SDKUserID(), user);
}

TEST_F(LoginTest, EveryFailureAndRefusalAnswersFalseOnce) {
  const struct {
    Script script;
    const char* logged;
    // Whether SDKUserID still gives an account while the false is being delivered; that is so in
    // the 1000 row alone.
    bool keepsUser = false;
  } cases[] = {
      {{.startError = Error(1, "start")}, "encounter exception:1 message:start"},
      {{.currentUserError = Error(2, "user")}, "encounter exception:2 message:user"},
      {{.loginError = Error(80002, "no")}, "登录取消"},
      {{.gateCode = 1000}, "退出账号,重置游戏", true},
      {{.gateCode = 1030}, "未通过防沉迷"},
      {{.gateCode = 1050}, "未通过防沉迷"},
      {{.logoutError = Error(3, "stuck"), .gateCode = 9002}, "stuck"},
  };
  for (const auto& [script, logged, keepsUser] : cases) {
    Restart();
    // Emptied for each row, or a message from the row before could pass for the one expected here.
    log.clear();
    Sdk().script = script;
    EXPECT_THAT(InitSDK(), ElementsAre(false)) << logged;
    EXPECT_TRUE(Logged(logged)) << logged;
    EXPECT_EQ(!userAtAnswer.empty(), keepsUser) << logged;
  }
}

TEST_F(LoginTest, NothingListensToAPlatformThatDidNotStart) {
  Sdk().script.startError = Error(1, "start");
  EXPECT_THAT(InitSDK(), ElementsAre(false));
  // Both senders are made to speak although the start failed. A listener left registered would
  // write to the log or add a second answer.
  Sdk().GetFeed().OnResult(platform::Feed::Published, "");
  Sdk().GetGate().OnResult(platform::Gate::Admitted, "");
  EXPECT_FALSE(Logged("内嵌动态回调") || Logged("防沉迷回调"));
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(LoginTest, TheGateMayStaySilentOrSpeakAgainDuringPlay) {
  // This code brings no answer at all, and the callback goes on waiting: 500 then answers true,
  // and 1000, coming during play, answers false through the same callback.
  Sdk().script.gateCode = 1001;
  EXPECT_THAT(InitSDK(), IsEmpty());
  Sdk().GetGate().OnResult(500, "");
  Sdk().GetGate().OnResult(1000, "");
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_FALSE(Sdk().GetGate().IsPlaying());
}

TEST_F(LoginTest, AnalyticsDescribeThePlayerAndTheLife) {
  StartLoggedIn({.events = R"([{"ID": "a"}])", .talents = R"([{"ID": 301}])"});
  Save().LookAdCount = 7;
  Save().ShareCount = 8;
  Game().InitGame();
  Game().UploadEvent_EnterGame();
  // Sent before the update below, so the start reports sex 0, identity 0, no enemy and no event.
  Game().UploadEvent_GameStart(Life());
  UpdateDataParam("[2]=1,[3]=4,[8]=201").UpdateData(Life());
  // 305 has no row in the talent table, yet it is reported, and in the order of choosing.
  Life().ResetSelectNaturalGift({305, 301});
  Life().AddEventData("a");
  // The life's own 2 ads and 0 shares come from the game, while the player's totals of 7 and 8
  // come from the save.
  Game().LookAdCount = 2;
  Game().UploadEvent_GameEnd(Life());

  const std::string player = R"( {"#player_id":")" + Game().SDKUserID() + "\",";
  EXPECT_THAT(TrackedEvents(),
              ElementsAre("#enter_game" + player +
                              R"("#player_tag_count":1,"#player_look_ad_count":7,"#player_share_count":8})",
                          "#game_start" + player +
                              R"("#level_sex":0,"#level_identity":0,"#level_select_tag":"[]","#level_event":null,)"
                              R"("#level_enemy":0})",
                          "#game_end" + player +
                              R"("#level_sex":1,"#level_identity":4,"#level_select_tag":"[\"305\",\"301\"]",)"
                              R"("#level_event":"a","#level_enemy":201,"#level_share_count":0,"#level_ad_count":2})"));
}

class AchievementTest : public test::SimTest {
 protected:
  AchievementTest() {
    // The conditions take different paths. owner holds once talent 301 is owned, and 301 has no
    // unlock condition here. regular counts games up to 3, happy is judged by the running life,
    // and endless asks for more games than these tests play.
    UseTables({.talents = R"([{"ID": 301}])", .achievements = R"([
        {"ID": "owner", "Name": "甲", "ConditionType": 2, "Condition": "301"},
        {"ID": "regular", "Name": "乙", "ConditionType": 1, "Condition": "[13]>2,true,13,3"},
        {"ID": "happy", "Name": "丙", "ConditionType": 5, "Condition": "[4]>0"},
        {"ID": "endless", "Name": "丁", "ConditionType": 1, "Condition": "[13]>5,true,13,0"}])"});
  }

  std::vector<Achievement> AfterAHalf(bool customLevel) {
    Game().InitGame();
    Game().StopGame(true, customLevel);
    Step(FramesToSettle);
    return Sdk().GetAchievements().Entries();
  }
};

TEST_F(AchievementTest, ProgressIsReportedAtTheStartAndAfterEachHalfButNotForLevels) {
  StartLoggedIn();
  const Achievement owner{"owner", true};
  // owner comes from the check at login; the half of a custom level brings no further report.
  EXPECT_THAT(AfterAHalf(true), ElementsAre(owner));
  // The custom half was counted as a game all the same, so regular stands at 2 of 3.
  EXPECT_THAT(AfterAHalf(false), ElementsAre(owner, Achievement{"regular", false, 2}, Achievement{"happy", true}));
  EXPECT_TRUE(Logged("成就[甲]已经达成了") && Logged("成就[乙]达成了一部分,2/3") && Logged("成就[丁]尚未达成"));
  EXPECT_EQ(std::ranges::count(log, "初始化完成后检测第一次检测成就", &LogMessage::text), 1);

  Restart();
  StartLoggedIn();
  // The third half completes regular. It is unlocked as a whole, and the 2 steps reported earlier
  // stay as they were.
  EXPECT_THAT(AfterAHalf(false), ElementsAre(owner, Achievement{"regular", true, 2}, Achievement{"happy", true}));
}

TEST_F(AchievementTest, NothingIsCheckedWhileTheListIsUnknown) {
  Start();
  EXPECT_THAT(AfterAHalf(false), IsEmpty()) << "not logged in";

  // Starting, fetching, reading the local list and reporting fail in turn. The log tells them
  // apart, and in none of these rows does an entry appear.
  const std::pair<Script, const char*> cases[] = {
      {{.achievementStartError = Error(1, "a")}, "成就SDK初始化失败"},
      {{.achievementFetchError = Error(2, "b")}, "拉取网络成就失败,code:2,msg:b"},
      {{.achievementLocalError = Error(3, "c")}, "拉取本地成就失败,code:3,msg:c"},
      {{.achievementReportError = Error(4, "d")}, "成就更新失败,code:4,msg:d"},
  };
  for (const auto& [script, logged] : cases) {
    Restart();
    Sdk().script = script;
    StartLoggedIn();
    EXPECT_THAT(AfterAHalf(false), IsEmpty()) << logged;
    EXPECT_TRUE(Logged(logged)) << logged;
  }
}

class AdTest : public test::SimTest {
 protected:
  static constexpr const char* Key = "1,name,media-secret,1,channel,client,2";

  // The player comes to own the talent only when a test says so.
  void Begin(std::optional<std::string> key, const Script& script = {}) {
    // [4]<0 does not hold, so the start does not unlock 301 by itself. Tables and script have to
    // be in place before StartLoggedIn, which already runs on both.
    UseTables({.config = {{"TapTap_AdKey", key}},
               .talents = R"([{"ID": 301, "UnlockCondition": "[4]<0"}])",
               .achievements = R"([{"ID": "owner", "ConditionType": 2, "Condition": "301"}])"});
    Sdk().script = script;
    StartLoggedIn();
  }

  // Every answer to one request, when the player leaves the video after that long.
  std::vector<std::string> Watch(float seconds) {
    std::vector<std::string> answers;
    Game().LookAd(AdPosition::Replay,
                  [&](int result, const std::string& message) { answers.push_back(std::to_string(result) + message); });
    StepSeconds(seconds);
    // Some requests are refused without a video. While one is up no answer may have come, however
    // long it has been watched; leaving it is what settles the request.
    if (Video().IsShown()) {
      EXPECT_THAT(answers, IsEmpty());
      Video().Leave();
    }
    Step(FramesToSettle);
    return answers;
  }
};

TEST_F(AdTest, OneLoadedVideoServesEveryRequest) {
  Begin(Key);
  // Ownership is written straight into the save. Nothing looks at it until the next check, so the
  // list is still empty here and fills once the ad is over.
  Save().NaturalGiftIds = {301};
  EXPECT_THAT(Sdk().GetAchievements().Entries(), IsEmpty());
  // Six seconds outlast the countdown from 5 to 0. One second, in the next view, does not, and
  // leaving then cancels.
  EXPECT_THAT(Watch(6), ElementsAre("1"));
  EXPECT_THAT(Sdk().GetAchievements().Entries(), ElementsAre(Achievement{"owner", true})) << "checked after the ad";
  EXPECT_THAT(Video().countdown, ElementsAre(5, 4, 3, 2, 1, 0));
  EXPECT_THAT(Watch(1), ElementsAre("0取消观看广告"));
  EXPECT_THAT(Watch(6), ElementsAre("1"));
  // Three views, but the cancelled one does not count; it is tracked all the same, with the result
  // 0.
  EXPECT_EQ(Game().LookAdCount, 2);
  EXPECT_THAT(TrackedEvents()[1], EndsWith(R"("#look_ad_result":0,"#look_ad_pos":2})"));
  EXPECT_FALSE(Logged("media-secret"));
}

TEST_F(AdTest, EveryRequestGetsExactlyOneAnswer) {
  // With no key at all the request succeeds. A key of six fields leaves the ads unstarted without
  // an error, while seven fields with x in front log one. A reward that is not verified still
  // counts, and a video that gives none answers 0 without a message.
  const struct {
    std::optional<std::string> key;
    Script script;
    std::string answer;
    std::size_t errors = 0;
  } cases[] = {
      {std::nullopt, {}, "1"},
      {"dont", {}, "0暂时无法看广告"},
      {"1,a,b,c,d,2", {}, "0广告尚未初始化"},
      {"x,a,b,c,d,e,2", {}, "0广告尚未初始化", 1},
      {Key, {.adsStart = false}, "0广告尚未初始化"},
      {Key, {.adLoadError = Error(7, "empty")}, "0尚未加载好视频,无法播放", 1},
      {Key, {.videoPlays = false}, "0视频播放出错"},
      {Key, {.videoRewards = false}, "0"},
      {Key, {.rewardVerified = false}, "1"},
  };
  // The counter lives outside the rows because tracked events pile up over them, refusals
  // included, whereas LookAdCount is back at 0 after each Begin.
  for (std::size_t requests = 0; const auto& [key, script, answer, errors] : cases) {
    Begin(key, script);
    EXPECT_THAT(Watch(6), ElementsAre(answer));
    EXPECT_EQ(Game().LookAdCount, answer == "1") << answer;
    EXPECT_THAT(TrackedEvents(), SizeIs(++requests)) << answer;
    EXPECT_THAT(TakeErrors(), SizeIs(errors)) << answer;
  }
}

// A red card of 200 × 100 on the game's canvas.
class ShareTest : public test::SimTest {
 protected:
  ShareTest() {
    // Property 27 is the number of shares, so the first share unlocks 301, and owning 301 fulfils
    // the achievement.
    StartLoggedIn({.talents = R"([{"ID": 301, "UnlockCondition": "[27]>0", "GetRate": 1}])",
                   .achievements = R"([{"ID": "shared", "ConditionType": 2, "Condition": "301"}])"});
    EXPECT_TRUE(LogIn());  // A second login must not double the feed's answers.
    card = test::MakeCanvas().AddChild("Card");
    card->SetSize({200, 100});
    host = card->Add<Image>();
    host->SetColor(Color::Rgb(0xFF0000));
  }

  std::vector<bool> Share(Node* area) {
    // A null area stands for the whole screen. The list is handed out and emptied, so an answer
    // that arrives between two calls shows up in the next one.
    Game().ShareResult(
        *host, "我的结局!", [this](bool shared) { answers.push_back(shared); }, area);
    Step(FramesToSettle);
    return std::exchange(answers, {});
  }

  Picture Posted(const char* name) {
    return Picture::Decode(ReadFile(dataDir.Path() / "shared" / name).value()).value();
  }

  // The colour type in the header: 2 for RGB, 6 for RGB with alpha.
  int ColourTypeOf(const char* name) {
    // In a PNG file 8 bytes of signature, 8 of chunk length and name, 8 of width and height and 1
    // of bit depth come first, which makes 25.
    constexpr std::size_t ColourTypeAt = 25;
    return static_cast<unsigned char>(ReadFile(dataDir.Path() / "shared" / name).value().at(ColourTypeAt));
  }

  Ref<Node> card;
  Ref<Image> host;
  std::vector<bool> answers;
};

TEST_F(ShareTest, ThePictureIsTheRectanglesAreaCutToTheScreen) {
  const auto isAllRed = [](const Picture& picture) {
    return std::ranges::all_of(picture.Pixels(), [](Color32 pixel) { return pixel == Color32{255, 0, 0, 255}; });
  };
  // The screen is 720 wide, 360 to either side of the middle. At -150 the card spans -250 to -50
  // and fits. At 340 it spans 240 to 440 and is cut at 360, which leaves 120.
  card->SetAnchoredPosition({-150, 400});
  Share(card.Get());
  card->SetAnchoredPosition({340, 400});
  Share(card.Get());
  Share(nullptr);

  constexpr int Rgb = 2, Rgba = 6;
  for (const auto& [name, width, height, colourType] :
       {std::tuple("0001.png", 200, 100, Rgba), {"0002.png", 120, 100, Rgba}, {"0003.png", 720, 1280, Rgb}}) {
    const Picture picture = Posted(name);
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(width, height)) << name;
    // The two cut-outs hold nothing but the card, while the picture of the full screen holds other
    // pixels too and is the one written without alpha.
    EXPECT_EQ(isAllRed(picture), width < 720) << name;
    EXPECT_EQ(ColourTypeOf(name), colourType) << name;
  }
  EXPECT_EQ(ReadFile(dataDir.Path() / "shared/0001.txt"), "我的结局!");
  // Each share writes over the one picture that it hands to the feed.
  const std::filesystem::path cache = dataDir.Path() / "cache";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);
  EXPECT_EQ(ReadFile(cache / "tempShareImage.png"), ReadFile(dataDir.Path() / "shared/0003.png"));
}

TEST_F(ShareTest, ASuccessCountsRewardsAndUnlocks) {
  EXPECT_THAT(Share(card.Get()), ElementsAre(true));
  EXPECT_THAT(Share(card.Get()), ElementsAre(true));
  EXPECT_EQ(Game().ShareCount, 2);
  EXPECT_THAT(Sdk().GetAchievements().Entries(), ElementsAre(Achievement{"shared", true}));
  EXPECT_THAT(TrackedEvents().back(), EndsWith(R"("#share_result":1})"));

  Restart();
  Start();
  // Both shares are counted, but they bring one diamond between them. Reading after a restart
  // shows that the numbers were saved.
  EXPECT_THAT((std::vector{Save().ShareCount, Save().DiamondCount}), ElementsAre(2, 1));
  EXPECT_TRUE(IsToday(Save().LastShareTime));
}

TEST_F(ShareTest, EveryFailureAnswersFalseAndCountsNothing) {
  // This code settles nothing: no answer comes, and no event is tracked.
  Sdk().script.feedCode = 20000;
  EXPECT_THAT(Share(card.Get()), IsEmpty());
  for (const int code : {10100, 10200, 30100}) {
    Sdk().script.feedCode = code;
    EXPECT_THAT(Share(card.Get()), ElementsAre(false)) << code;
  }
  Sdk().script = {};
  // A result with no share waiting must be dropped. Otherwise its answer would stand in the list
  // beside that of the next share.
  Sdk().GetFeed().OnResult(10000, "nothing is under way");

  // The card's near edge lies at 1900, far past the 360 where the screen ends, so there is no
  // pixel left to post.
  card->SetAnchoredPosition({2000, 0});
  EXPECT_THAT(Share(card.Get()), ElementsAre(false)) << "off the screen";

  // A folder where the feed's text would go: the feed cannot keep the post. (A file where a folder belongs is set
  // aside, so that is no failure any more.)
  card->SetAnchoredPosition({0, 0});
  std::filesystem::remove_all(dataDir.Path() / "shared");
  std::filesystem::create_directories(dataDir.Path() / "shared/0001.txt");
  EXPECT_THAT(Share(card.Get()), ElementsAre(false)) << "the feed cannot keep it";
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  // The picture itself cannot be written: a warning with the reason, and nothing is posted.
  std::filesystem::remove_all(dataDir.Path() / "shared");
  std::filesystem::remove_all(dataDir.Path() / "cache");
  std::filesystem::create_directories(dataDir.Path() / "cache/tempShareImage.png");
  EXPECT_THAT(Share(card.Get()), ElementsAre(false)) << "no picture";
  EXPECT_TRUE(Logged("WriteFile失败："));
  EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "shared"));
  EXPECT_EQ(Game().ShareCount + Save().ShareCount + Save().DiamondCount, 0);
  // Seven shares were tried. The first got neither an answer nor an event, so six remain.
  EXPECT_THAT(TrackedEvents(), testing::AllOf(SizeIs(6), testing::Each(EndsWith(R"("#share_result":0})"))));
}

class GiftCodeTest : public test::SimTest {
 protected:
  static constexpr const char* Path = "/api/v1.0/cdk/game/submit-simple";
  using Answer = std::pair<std::vector<GiftAward>, bool>;

  Answer Redeem(const std::string& code, const std::string& base) {
    // The settings are plugged in again on each call, so that one test can try several base
    // addresses.
    Game().PlugIn(PlatformSettings{.ClientId = "client", .GiftCodeUrl = base});
    std::vector<Answer> answers;
    Game().TapTapRedemptionCode(test::MakeCanvas().AddChild("Panel").Add<Image>(), code,
                                [&](const auto& awards, bool success) { answers.emplace_back(awards, success); });
    // The answer comes over a real connection, so the number of frames is not known beforehand.
    // Once it is there, the frames that follow would reveal a second one.
    EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
    Step(FramesToSettle);
    EXPECT_THAT(answers, SizeIs(1));
    return answers.at(0);
  }

  test::HttpServer server;
};

TEST_F(GiftCodeTest, TheRequestIsSignedAndTheAwardsComeBack) {
  // The account goes into the request as character_id, so the player has to be logged in first.
  ASSERT_TRUE(LogIn());
  // The blank and the line break around the first name are to be trimmed before the award is
  // handed on.
  server.Reply(Path, {R"({"content_obj": [{"name": " Diamond\n", "number": 30}, {"name": "Koi", "number": 1}]})"});
  EXPECT_EQ(Redeem("过\"年", server.Url("/")), Answer({{"Diamond", 30}, {"Koi", 1}}, true));

  const test::HttpRequest request = server.Requests().at(0);
  // The nonce is not known beforehand, so it is read from the body and put back into the expected
  // text. Comparing the body as a whole also pins the order of its fields and the escaped quote in
  // the code.
  const std::string nonce = Corvane::Json::Value::Parse(request.body).At("nonce_str").AsString();
  EXPECT_THAT(nonce, testing::MatchesRegex("[0-9]{5}"));
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
  EXPECT_EQ(request.body, fmt::format(R"({{"client_id":"client","gift_code":"过\"年","character_id":"{}",)"
                                      R"("nonce_str":"{}","timestamp":1801886400,"sign":"{}"}})",
                                      Game().SDKUserID(), nonce, GiftCodes::GetSign(1801886400, nonce, "client")));
  // The check of the body calls GetSign itself and would go along with a change in it; this fixed
  // result would not. The nonce is text, so 01000 keeps its leading zero.
  EXPECT_EQ(GiftCodes::GetSign(1801886400, "01000", "client"), "21b66123de2afee12f289e329686cdc7a0fdeae2");
  EXPECT_FALSE(Logged("过\\\"年"));

  server.Reply(Path, {R"({"content_obj": []})"});
  // This base has no slash at its end, unlike the first one, and both must reach the same path. An
  // empty list of awards is still a success.
  EXPECT_EQ(Redeem("x", server.Url("")), Answer({}, true));
}

TEST_F(GiftCodeTest, AnAwardThatNoCodeOfOursCouldGiveIsRefusedWhole) {
  const auto listing = [](int items, int number) {
    std::vector<std::string> awards(items, fmt::format(R"({{"name":"Diamond","number":{}}})", number));
    return fmt::format(R"({{"content_obj":[{}]}})", fmt::join(awards, ","));
  };
  ASSERT_TRUE(LogIn());
  const auto* table = JsonToDatas::Instance().GetDatas<RedemptionCodeStruct>();
  ASSERT_TRUE(table);
  // The number of awards is limited by the rows of the table, whatever its size, and a name may
  // repeat within that limit. A single award may give 1 to 10,000. One award outside the range
  // refuses the rest with it, as the 30 diamonds of the last row show.
  const std::size_t kinds = table->size();
  const std::pair<std::string, bool> cases[] = {
      {listing(1, 1), true},
      {listing(1, 10'000), true},
      {listing(static_cast<int>(kinds), 30), true},
      {listing(1, -1000), false},
      {listing(1, 0), false},
      {listing(1, 10'001), false},
      {listing(1, 2147483647), false},
      {listing(static_cast<int>(kinds) + 1, 1), false},
      {listing(5000, 1), false},
      {R"({"content_obj":[{"name":"Diamond","number":30},{"name":"Koi","number":-1}]})", false},
  };
  for (const auto& [answer, honest] : cases) {
    // The longest answer, 5,000 awards of about 30 characters, comes to some 150,000; the trace
    // keeps the first 100.
    SCOPED_TRACE(answer.substr(0, 100));
    server.Reply(Path, {answer});
    const auto [awards, success] = Redeem("x", server.Url(""));
    EXPECT_EQ(success, honest);
    EXPECT_EQ(awards.empty(), !honest);
    // Emptied after each row, so a refusal has to bring its own message and a success must bring
    // none.
    EXPECT_EQ(std::exchange(Screens().tips, {}),
              honest ? std::vector<std::string>{} : std::vector<std::string>{"礼包码兑换失败，请检查网络后再试"});
  }
}

TEST_F(GiftCodeTest, AnythingElseFailsAndThePlayerIsTold) {
  // With a 400 the player reads the server's own message, cut to 200 characters; with a 500 the
  // message stays hidden. A page that is no JSON, an answer without a list and a number too large
  // for an int give the general text.
  const test::HttpReply replies[] = {
      {R"({"error": true, "message": "礼包码不存在"})", 400},
      {R"({"error": false, "message": "hidden", "content_obj": []})", 500},
      {R"({"error": true, "message": ")" + std::string(100'000, 'x') + "\"}", 400},
      {"<html>", 502},
      {"{}"},
      {R"({"content_obj": [{"name": "Diamond", "number": 1e30}]})"},
  };
  for (const test::HttpReply& reply : replies) {
    server.Reply(Path, reply);
    EXPECT_EQ(Redeem("x", server.Url("")), Answer({}, false)) << reply.body;
  }
  EXPECT_EQ(Redeem("x", test::HttpServer::DeadUrl("")), Answer({}, false));
  EXPECT_EQ(Redeem("x", ""), Answer({}, false));
  // The body alone would be a success. Its 19 bytes at 2 a second take more than 9 seconds, so it
  // is slowness that must fail the request, with a message of its own.
  server.Reply(Path, {.body = R"({"content_obj": []})", .bytesPerSecond = 2});
  // Lowered after the other requests and before the slow one, on the client that the whole program
  // shares.
  engine::WebClient::Instance().limits.silenceSeconds = 1;
  EXPECT_EQ(Redeem("x", server.Url("")), Answer({}, false));
  const char* failed = "礼包码兑换失败，请检查网络后再试";
  // One message for each request, in order: six replies, a dead address, an empty one and the slow
  // answer make nine.
  EXPECT_THAT(Screens().tips, ElementsAre("礼包码不存在", failed, std::string(200, 'x'), failed, failed, failed, failed,
                                          failed, "礼包码查询超时，请检查网络后再试"));
}

}  // namespace
