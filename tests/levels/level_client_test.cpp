/*
 * Checks the level client over HTTP, from its text coding up to a level's whole life between two
 * players. A shared fixture restarts the game against a given server address and steps the
 * simulation until requests are done. One derived fixture scripts the answers and compares
 * results, cache, player lists, tips and sent requests; the other runs the project's own server,
 * and a last test loads an asset bundle from it. Enter already logs in, so a login answer or table
 * setting must be in place before it is called.
 */
#include "levels/client/level_client.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/loading/ab_loader.h"
#include "data/tables/json_to_datas.h"
#include "engine/application/application.h"
#include "engine/assets/package.h"
#include "engine/disk/files.h"
#include "engine/scene/node.h"
#include "engine/web/web_client.h"
#include "levels/client/base64_helper.h"
#include "levels/model/custom_event_json_data.h"
#include "levels/user_level_port.h"
#include "services/server.h"
#include "sim_support/sim.h"
#include "support/http_server.h"

namespace {

using namespace Base64Helper;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Base64HelperTest, ReadsLowerCaseEscapesAndHandsBackWhatIsNotBase64) {
  EXPECT_EQ(Base64Encode("名"), "5ZCN");
  // Only lower-case escapes are resolved: "SGk%3d" becomes "SGk=" and reads as "Hi", while
  // "SGk%3D" keeps its percent sign, is not Base64 and comes back as sent. "QS%2f/" becomes
  // "QS//", the bytes 41 2F FF, and the last of them is no UTF-8, hence the replacement character.
  const std::pair<const char*, const char*> cases[] = {
      {"5ZCN", "名"},       {"SGk%3d", "Hi"},           {"Pj4%2bPz8%2f", ">>>???"}, {"SGk%3D", "SGk%3D"},
      {"SG%21k", "SG%21k"}, {"{\"a\":1}", "{\"a\":1}"}, {"QS%2f/", "A/\uFFFD"},     {"", ""}};
  for (const auto& [sent, read] : cases) EXPECT_EQ(Base64Decode(sent), read);

  // UTF-16 is little-endian without a byte order mark: the bytes are 41 00 0D 54, for U+0041 and
  // U+540D.
  EXPECT_EQ(Base64Encode(Encoding::Utf16, "A名"), "QQANVA==");
  EXPECT_EQ(Base64Decode(Encoding::Utf16, "QQANVA=="), "A名");
  // The form that is told its encoding resolves no escapes and throws where the short form would
  // have read "Hi".
  EXPECT_THROW(Base64Decode(Encoding::Utf8, "SGk%3d"), std::invalid_argument);
}

class LevelClientTest : public test::SimTest {
 protected:
  static LevelClient& Client() { return LevelClient::Instance(); }
  // Id 0 stands for a level that no server has numbered yet. The Base64 of this text contains '+',
  // '/' and '=', so sending it also exercises the escaping of form fields.
  static LevelRecord Draft(std::int64_t id = 0) {
    return std::make_shared<FileData::CustomEventData>(FileData::CustomEventData{id, "名", ">>>???."});
  }

  // A start of the game.
  void Enter(const std::string& serverUrl) {
    // Address and port have to be set between the restart and the login, because the login request
    // leaves during the start. Settle then waits for its answer, so a test begins with the login's
    // results in place.
    Restart();
    Client().ServerURL = serverUrl;
    Game().PlugIn(std::make_shared<UserLevelPort>());
    StartLoggedIn();
    Settle();
  }

  // Serves calls that hand back no task to wait for, such as UploadError.
  void Settle() {
    ASSERT_TRUE(StepUntil([] { return !engine::WebClient::Instance().IsBusy(); }));
  }

  template <class T>
  T Await(const engine::Task<T>& task) {
    // A fatal assertion needs a function that returns nothing, so this one records the failure and
    // reads the result even after a timeout.
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  // Sends one of each request at once. The player owns, likes and has bookmarked level 12.
  void ExpectEverythingToFail() {
    // Level 12 is already liked, so the like request below would take the like back. Finding 12
    // still in the lists at the end shows that a failed answer changes neither of them.
    Client().SelfCreateCustomEvents = Save().LikeCustomEvents = Save().SaveCustomEvents = {12};
    const LevelRecord draft = Draft();
    const auto added = Client().UploadCustomEvent(draft), updated = Client().UploadCustomEvent(Draft(12));
    const auto level = Client().GetCustomEvent(12);
    const auto page = Client().GetCustomEventItemList(0, 10);
    const auto likes = Client().LikeCustomEvent(12);
    EXPECT_EQ(Await(added), 0);
    EXPECT_EQ(Await(updated), 0);
    EXPECT_EQ(Await(level), nullptr);
    EXPECT_THAT(Await(page), IsEmpty());
    // A failed like gives no value instead of 0, because 0 is a count that a server can report.
    EXPECT_EQ(Await(likes), std::nullopt);

    EXPECT_EQ(draft->ID, 0);
    EXPECT_THAT(Client().CustomEventCacheDic(), IsEmpty());
    EXPECT_THAT(Client().SelfCreateCustomEvents, ElementsAre(12));
    EXPECT_THAT(Save().LikeCustomEvents, ElementsAre(12));
  }
};

// Against a server that answers as the test says.
class ScriptedLevelServerTest : public LevelClientTest {
 protected:
  ScriptedLevelServerTest() {
    // The login answer is Base64 as a whole. Its archive contains a '+', which later requests must
    // send as "%2B", and the empty entry in "12,,15" is read as -1.
    server.Reply("/Login", {Base64Encode(R"({"code":0,"archive":"t+k","selfevents":"12,,15","cancreate":1})")});
  }

  test::HttpServer server;
};

TEST_F(ScriptedLevelServerTest, APageHoldsEveryLevelTheServerListsInItsOrder) {
  server.Reply("/GetCustomEventItemList", {R"({"code":0,"eventitems":[{"id":3,"eventname":"","updatetime":1,
      "likecount":0},{"id":1,"eventname":"","updatetime":1,"likecount":0},{"id":2,"eventname":"","updatetime":1,
      "likecount":0}]})"});
  Enter(server.Url());
  std::vector<std::int64_t> ids;
  // Two levels are asked for and three arrive; the client neither cuts the page to the requested
  // count nor sorts it by id.
  for (const LevelRecord& level : Await(Client().GetCustomEventItemList(0, 2))) ids.push_back(level->ID);
  EXPECT_THAT(ids, ElementsAre(3, 1, 2));
  EXPECT_EQ(Client().CustomEventCacheDic().size(), 3U);
}

TEST_F(ScriptedLevelServerTest, AnItemThatCannotBeReadCostsOnlyItselfAndCountsStayInReason) {
  // Wraps a value in 500 nested arrays, to put it where the reader expects something flat.
  const auto deep = [](const std::string& inside) { return std::string(500, '[') + inside + std::string(500, ']'); };
  const auto item = [](int id, const std::string& likes, const std::string& name = R"("5ZCN")") {
    return fmt::format(R"({{"id":{},"eventname":{},"updatetime":"t","likecount":{}}})", id, name, likes);
  };
  // Items 2, 3, 5 and 9 are dropped: nested as a whole, a nested name, a count of 1e30, and an
  // array for a name. Item 8 survives, since its deep part sits in a field that is not read.
  // Whole-number counts are clamped instead of refused, so -2147483649 becomes 0 and
  // 18446744073709551615 becomes 2147483647.
  const std::vector<std::string> items = {
      item(1, "7"),
      deep(item(2, "1")),
      item(3, "1", deep(R"("5ZCN")")),
      item(4, "-2147483649"),
      item(5, "1e30"),
      item(6, "18446744073709551615"),
      item(7, "9223372036854775807"),
      R"({"id":8,"eventname":"5ZCN","updatetime":"t","likecount":2,"more":)" + deep("1") + "}",
      item(9, "3", "[]"),
  };
  server.Reply("/GetCustomEventItemList", {fmt::format(R"({{"code":0,"eventitems":[{}]}})", fmt::join(items, ","))});
  server.Reply("/GetCustomEvent", {R"({"code":0,"eventname":"5ZCN","eventjson":"","updatetime":"t","likecount":-3})"});
  server.Reply("/LikeCustomEvent", {R"({"code":0,"likecount":-2147483649})"});
  Enter(server.Url());

  std::vector<std::pair<std::int64_t, std::int64_t>> listed;
  for (const LevelRecord& level : Await(Client().GetCustomEventItemList(0, 10))) {
    listed.emplace_back(level->ID, level->LikeCount);
    EXPECT_EQ(level->EventName, "名");
  }
  constexpr std::int64_t Most = 2147483647;
  EXPECT_THAT(listed,
              ElementsAre(std::pair(1, 7), std::pair(4, 0), std::pair(6, Most), std::pair(7, Most), std::pair(8, 2)));
  EXPECT_THAT(Screens().tips, IsEmpty());

  // Single answers are clamped in the same way, -3 to 0 for a fetched level. The like answer also
  // replaces the count of 7 that the page had cached for level 1.
  EXPECT_EQ(Await(Client().GetCustomEvent(20))->LikeCount, 0);
  EXPECT_EQ(Await(Client().LikeCustomEvent(1)), 0);
  EXPECT_EQ(Client().CustomEventCacheDic().at(1)->LikeCount, 0);
}

TEST_F(ScriptedLevelServerTest, ANewLevelWithAnIdIsUploadedWhateverTheTimeSaysAndNothingChangesWithout) {
  Enter(server.Url());
  // The time is left out, an array, an object or null. None of these is taken over, so the record
  // keeps "before", yet the upload counts because the id is usable.
  for (const std::string time : {"", R"(,"updatetime":[1])", R"(,"updatetime":{})", R"(,"updatetime":null)"}) {
    SCOPED_TRACE(time);
    server.Reply("/AddCustomEvent", {R"({"code":0,"customid":20)" + time + "}"});
    server.Reply("/UpdateCustomEvent", {R"({"code":0,"updatetime":"7"})"});
    const LevelRecord level = Draft();
    level->UpdateTime = "before";
    EXPECT_EQ(Await(Client().UploadCustomEvent(level)), 20);
    EXPECT_EQ(level->ID, 20);
    EXPECT_EQ(level->UpdateTime, "before");
    // Compares pointers: the cache holds the caller's own record, not a copy.
    EXPECT_EQ(Client().CustomEventCacheDic().at(20), level);
    EXPECT_THAT(Client().SelfCreateCustomEvents, Contains(20));

    // The record now carries id 20, so the same call goes out as an update, and this time the
    // answer's time is taken over.
    EXPECT_EQ(Await(Client().UploadCustomEvent(level)), 20);
    EXPECT_EQ(server.Requests().back().path, "/UpdateCustomEvent") << "no second copy";
    EXPECT_EQ(level->UpdateTime, "7");
  }

  // Without a positive numeric id the upload fails as a whole: the valid time "5" must not reach
  // the record either, and its id stays 0 so that it is still a new level.
  for (const std::string answer : {R"({"code":0,"customid":"x","updatetime":"5"})",
                                   R"({"code":0,"customid":0,"updatetime":"5"})", R"({"code":0,"updatetime":"5"})"}) {
    SCOPED_TRACE(answer);
    server.Reply("/AddCustomEvent", {answer});
    const LevelRecord level = Draft();
    EXPECT_EQ(Await(Client().UploadCustomEvent(level)), 0);
    EXPECT_EQ(level->ID, 0);
    EXPECT_EQ(level->UpdateTime, "");
  }
}

TEST_F(ScriptedLevelServerTest, SendsItsFieldsInOrder) {
  // The code is 2 to the power of 32, whose lower 32 bits are zero, and the calls below succeed
  // with it. The wildcard leaves the fixture's login answer standing, as the ids read after Enter
  // show.
  server.Reply("/*", {R"({"code":4294967296,"customid":20,"updatetime":5,"likecount":3,"eventitems":[],
                          "eventname":"","eventjson":""})"});
  Enter(server.Url());
  EXPECT_THAT(Client().SelfCreateCustomEvents, ElementsAre(12, -1, 15));
  EXPECT_TRUE(Client().CanUpdateCustomEvent);

  const LevelRecord level = Draft();
  EXPECT_EQ(Await(Client().UploadCustomEvent(level)), 20);
  EXPECT_EQ(Await(Client().UploadCustomEvent(level)), 20);
  // Answered from the cache with the uploaded record itself; the list of requests below has no
  // fetch for id 20.
  EXPECT_EQ(Await(Client().GetCustomEvent(20)), level);
  EXPECT_EQ(level->UpdateTime, "5");
  EXPECT_THAT(Client().SelfCreateCustomEvents, ElementsAre(12, -1, 15, 20));
  Await(Client().GetCustomEvent(7));
  Await(Client().GetCustomEventItemList(10, 5));
  Await(Client().LikeCustomEvent(7));
  // The second like of the same level takes the first one back, which shows below as add=-1.
  Await(Client().LikeCustomEvent(7));
  Await(Client().RemoveCustomEvent(20));
  Client().UploadError("a&b");
  Settle();
  // Once this request is answered, the client logs in again, which accounts for the second
  // "/Login" at the end of the list.
  Client().UnlockCustomEventPurview();
  Settle();

  std::vector<std::string> sent;
  for (const test::HttpRequest& request : server.Requests()) sent.push_back(request.path + " " + request.body);
  // Bodies are compared as whole strings, so the order of the fields counts as well as their
  // values. The login carries only the user and platform, since the archive comes with its answer.
  const std::string who = " UserID=" + Game().SDKUserID() + "&Platform=TapTap", common = who + "&archive=t%2Bk";
  const std::string texts = "&eventname=5ZCN&eventjson=Pj4%2BPz8%2FLg%3D%3D";
  EXPECT_EQ(sent, (std::vector{
                      "/Login" + who,
                      "/AddCustomEvent" + common + texts,
                      "/UpdateCustomEvent" + common + "&eventid=20" + texts,
                      "/GetCustomEvent" + common + "&eventid=7",
                      "/GetCustomEventItemList" + common + "&start=10&count=5&orderBy=1",
                      "/LikeCustomEvent" + common + "&eventid=7&add=1",
                      "/LikeCustomEvent" + common + "&eventid=7&add=-1",
                      "/RemoveCustomEvent" + common + "&eventid=20",
                      "/UploadError" + common + "&errorMsg=a%26b",
                      "/UnlockCustomEventPurview" + common,
                      "/Login" + who,
                  }));
}

TEST_F(ScriptedLevelServerTest, SendsNothingWhileLevelsAreSwitchedOff) {
  // The table has to be in place before Enter, because with the switch at 0 even the login is not
  // sent. The calls fail as they do after a refusal, but without tips.
  UseTables({.config = {{"UseCustomEvent", "0"}}});
  Enter(server.Url());
  ExpectEverythingToFail();
  EXPECT_FALSE(Await(Client().RemoveCustomEvent(12)));
  Client().UploadError("oops");
  Client().UnlockCustomEventPurview();
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(Screens().tips, IsEmpty());
}

TEST_F(ScriptedLevelServerTest, ARefusalShowsTheServersWords) {
  server.Reply("/*", {R"({"code":9,"error":"不行"})"});
  Enter(server.Url());
  ExpectEverythingToFail();
  EXPECT_FALSE(Await(Client().RemoveCustomEvent(12)));
  // Five tips come from the shared requests and the sixth from the deletion.
  EXPECT_EQ(Screens().tips, std::vector<std::string>(6, "不行"));
}

TEST_F(ScriptedLevelServerTest, NonsenseFailsWithATip) {
  Enter(server.Url());
  // The answers range from no JSON at all to valid JSON with a wrong or absent field. In the last
  // one every field is there but holds an unusable value, such as id -1 or 0.
  for (const std::string& nonsense : std::vector<std::string>{
           "", "<html>", "\xFF\xFE", "[]", "{}", R"({"code":"0"})", R"({"code":0})", R"({"code":32})",
           std::string(100'000, '['),
           R"({"code":0,"customid":-1,"eventname":"","eventjson":"","likecount":1e99,"eventitems":[{"id":0}]})"}) {
    SCOPED_TRACE(nonsense.substr(0, 60));
    server.Reply("/*", {nonsense});
    ExpectEverythingToFail();
    // One tip for each of the five requests. Taking the tips out leaves an empty list for the next
    // pass.
    EXPECT_EQ(std::exchange(Screens().tips, {}).size(), 5U);
  }

  // The answer breaks off inside the archive text. Nothing of it may end up in the cache or in the
  // log.
  server.Reply("/Login", {R"({"code":0,"archive":"secret)"});
  Enter(server.Url());
  EXPECT_EQ(Client().ServerArchiveCache, "");
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(ScriptedLevelServerTest, AServerThatIsBrokenDownOrSilentOnlyTellsOfADeletion) {
  Enter(server.Url());
  // The deletion is sent before the other five and awaited after them, so all six overlap and the
  // single tip must be the deletion's.
  const auto expectQuietFailure = [&] {
    const auto removed = Client().RemoveCustomEvent(12);
    ExpectEverythingToFail();
    EXPECT_FALSE(Await(removed));
    EXPECT_THAT(std::exchange(Screens().tips, {}), ElementsAre("因网络原因,删除失败请稍后再试"));
  };
  // The body alone would report success for a deletion; the HTTP status 500 has to outweigh it.
  server.Reply("/*", {R"({"code":0})", 500});
  expectQuietFailure();

  Client().ServerURL = test::HttpServer::DeadUrl();
  expectQuietFailure();

  Client().ServerURL = server.Url();
  // The server takes requests but holds back its answers, so only the client's own limit ends
  // them. One second keeps that wait short.
  server.Hold();
  engine::WebClient::Instance().limits.silenceSeconds = 1;
  expectQuietFailure();

  Client().GetCustomEvent(12);
  Restart();  // The game ends in mid-request.
}

// Against the stand-in.
class RealLevelServerTest : public LevelClientTest {
 protected:
  // Declared before the server, which keeps its data there, so the directory is created first and
  // removed last.
  test::TempDir store;
  services::Server server{{.dataDir = store.Path(), .requireUnlock = true}};
};

TEST_F(RealLevelServerTest, ALevelGoesFromOnePlayerToAnotherAndAway) {
  Enter(server.LevelServerUrl());
  EXPECT_FALSE(Client().CanUpdateCustomEvent);
  Save().GetRedemptionCode({.ID = "Maker", .Value = "100,开通了"});
  // The server demands an unlock before a player may upload. The redeemed code asks for it over
  // the network, so the permission arrives some steps later.
  ASSERT_TRUE(StepUntil([] { return Client().CanUpdateCustomEvent; }));
  const std::int64_t id = Await(Client().UploadCustomEvent(Draft()));
  ASSERT_GT(id, 0);

  // A fresh data directory makes the next start a different player, while the server keeps its
  // data.
  const test::TempDir otherPlayer;
  options.dataDir = otherPlayer.Path();
  Enter(server.LevelServerUrl());
  const LevelRecord listed = Await(Client().GetCustomEventItemList(0, 10)).at(0);
  EXPECT_EQ(listed->EventName, "名");
  EXPECT_EQ(Await(Client().LikeCustomEvent(id)), 1);
  // The listed record is the cached one, so likes, the fetched content and a second listing all
  // show up through this same pointer.
  EXPECT_EQ(listed->LikeCount, 1);
  EXPECT_THAT(Save().LikeCustomEvents, ElementsAre(id));
  EXPECT_EQ(Await(Client().GetCustomEvent(id)), listed);
  EXPECT_EQ(listed->EventJson, Draft()->EventJson);
  EXPECT_EQ(Await(Client().GetCustomEventItemList(0, 10)).at(0), listed);
  EXPECT_FALSE(Await(Client().RemoveCustomEvent(id)));

  options.dataDir = dataDir.Path();
  Enter(server.LevelServerUrl());
  // Back in the first player's directory, the uploaded level is known as their own again. The
  // second player's like is still counted, so this one makes two.
  EXPECT_THAT(Client().SelfCreateCustomEvents, ElementsAre(id));
  EXPECT_EQ(Await(Client().LikeCustomEvent(id)), 2);
  Save().SaveCustomEvents = {1, id};
  Game().Save();
  // Fetched before it is deleted, so the request after the removal also shows that a cached copy
  // does not outlive its level.
  Await(Client().GetCustomEvent(id));
  EXPECT_TRUE(Await(Client().RemoveCustomEvent(id)));
  EXPECT_THAT(Client().SelfCreateCustomEvents, IsEmpty());
  EXPECT_EQ(Await(Client().GetCustomEvent(id))->ReturnCode, FileData::CustomEventData::Gone);

  Enter(server.LevelServerUrl());
  // Both bookmarks were saved, so the deleted level has been taken out of the list while the other
  // entry stays.
  EXPECT_THAT(Save().SaveCustomEvents, ElementsAre(1));
  EXPECT_THAT(Save().LikeCustomEvents, IsEmpty());
}

TEST_F(RealLevelServerTest, TheExamplesAreLevelsThatTheEditorCouldHaveWritten) {
  Enter(server.LevelServerUrl());
  const std::vector<LevelRecord> examples = Await(Client().GetCustomEventItemList(0, 10));
  ASSERT_EQ(examples.size(), 3U);
  for (const LevelRecord& example : examples) {
    const auto level = LevelModel::Read(Await(Client().GetCustomEvent(example->ID))->EventJson);
    ASSERT_TRUE(level) << example->EventName;
    EXPECT_TRUE(Game().Tables().RelativeIdentityDataDic.contains(level->RelativeIdentities));
    // Play leaves out events that cannot be reached from the first one, so equal sizes mean that
    // the example has no stray events.
    EXPECT_EQ(level->EventsForPlay().size(), level->EventDatas.size()) << example->EventName;
    for (const auto& event : level->EventDatas) {
      for (const EventData::Ask& ask : event->AskCollection()) {
        EXPECT_TRUE(ask.NextEventID.empty() || level->CanLink(event->EventStruct.ID, ask.NextEventID)) << ask.Param;
      }
    }
  }
}

TEST_F(RealLevelServerTest, TheStandInRedeemsTheGamesGiftRequestWithAwardsThatTheTableKnows) {
  Enter(server.LevelServerUrl());
  Game().PlugIn(PlatformSettings{.ClientId = "client", .GiftCodeUrl = server.GiftCodeUrl()});
  auto& host = engine::Node::Create().Add<engine::Component>();
  for (const char* code : {"GUONIANHAO", "XIAOHONGHUA", "DALIBAO", "JINLI", "LONGMAJINGSHEN", "WOYAOCHUTI"}) {
    // Stays empty until the callback runs, which tells a request still under way from an answer
    // without awards.
    std::optional<std::vector<GiftAward>> answer;
    Game().TapTapRedemptionCode(host, code, [&](const std::vector<GiftAward>& awards, bool) { answer = awards; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(answer->size(), 1U) << code;
    EXPECT_TRUE(JsonToDatas::Instance().GetData<RedemptionCodeStruct>(answer->front().name)) << code;
  }
}

using RealAssetServerTest = test::EngineTest;

TEST_F(RealAssetServerTest, TheGameUpdatesABundleFromTheStandIn) {
  using namespace engine;
  const test::TempDir store, offered;
  const auto packaged = Application::AssetsDir() / package::StreamingFolder;
  ASSERT_TRUE(ReplaceFile(offered.Path() / "Android/version.txt", "other.bundle 2"));
  // The packaged shieldworld bundle is offered under the name other.bundle, which gives the loader
  // a real bundle to fetch for the entry in version.txt.
  ASSERT_TRUE(ReplaceFile(offered.Path() / "Android/other.bundle", *ReadFile(packaged / "Android/shieldworld.bundle")));
  const services::Server server({.dataDir = store.Path(), .assetsDir = offered.Path()});

  ABLoader& loader = ABLoader::Instance();
  loader.RunningComp = Node::Create().Add<Component>();
  loader.AssetServerUrl = server.AssetServerUrl();
  bool loaded = false;
  loader.LoadAllAssetBundlAsync("7", [&](float, bool state) { loaded = state; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_TRUE(loader.GetAsset<TextAsset>("BookDirectory", AssetBundleType::Other));
}

}  // namespace
