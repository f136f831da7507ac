#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/web/web_client.h"
#include "game/game.h"
#include "game/life.h"
#include "levels/author.h"
#include "levels/browser/browser_panel.h"
#include "levels/client/base64_helper.h"
#include "levels/client/level_client.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/debug/debug_knock.h"
#include "screens/main/panel_navigation.h"
#include "screens/setup/set_panel.h"
#include "services/server.h"
#include "support/http_server.h"

namespace {

using namespace engine;
using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Takes a request and never answers. Its end breaks the connection, as the end of a server's process would.
class DyingServer {
 public:
  // The port is left at zero, so the system picks a free one, and getsockname then writes it into
  // the address for the URL. Members are initialised before the body runs, so the socket is
  // already open here.
  DyingServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket_, any, size) == 0 && listen(socket_, 1) == 0 && getsockname(socket_, any, &size) == 0);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  // A copy would close the same descriptor a second time.
  DyingServer(const DyingServer&) = delete;
  ~DyingServer() { close(socket_); }

  // A connection that waits to be accepted makes a listening socket readable. The zero timeout
  // makes this a mere look, so it can be asked at each step, and the caller is left waiting.
  bool HasCaller() const {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    return poll(&waiting, 1, 0) > 0;
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// The whole game on a server that its players share. One of them plays at a time.
class UserLevelsTest : public GameTest {
 protected:
  UserLevelsTest() { UseConfig({{"SetPanelFreeButotnUnlock", "game_round>=0"}, {"OpenDebug", "1"}}); }

  // Comes before EnterAs, since the game takes the addresses from the settings when it starts. The
  // server has a folder of its own beside those of the players, who are named by number.
  void StartServer(bool requireUnlock = false) {
    server.emplace(services::ServerOptions{.dataDir = folders.Path() / "server", .requireUnlock = requireUnlock});
    settings.LevelServerUrl = server->LevelServerUrl();
    settings.GiftCodeUrl = server->GiftCodeUrl();
  }

  // Entering again with the same number finds the save of the last time. The tip is marked as seen
  // after Boot, when there is a save to mark, and before Enter.
  void EnterAs(int player) {
    options.dataDir = folders.Path() / std::to_string(player);
    Restart();
    Boot();
    Save().SteamTipped = true;
    Enter();
    Settle();
  }

  // Waits until no request is under way, then takes one more step so that the game can act on the
  // last answer.
  void Settle() {
    EXPECT_TRUE(StepUntil([] { return !WebClient::Instance().IsBusy(); }));
    Step();
  }
  void Use(const Component& control) {
    Tap(control);
    Settle();
  }

  // Taps the control, and has the server go away while the request is with it.
  void UseAsTheServerDies(const Component& control) {
    {
      // The inner block is what times the failure. The server lives until the request has reached
      // it, and its destructor then closes the socket with no answer given. Settling inside the
      // block would wait on a server that never speaks.
      const DyingServer dying;
      LevelClient::Instance().ServerURL = dying.url;
      Tap(control);
      ASSERT_TRUE(StepUntil([&] { return dying.HasCaller(); }));
    }
    Settle();
    // A failed request must take the wait mask down too, or the player could press nothing more.
    EXPECT_FALSE(UI().dialogs->Mask->IsRunning());
    // Back to the shared server, so that the next action can succeed.
    LevelClient::Instance().ServerURL = settings.LevelServerUrl;
  }

  static CustomEventPanelUI& Browser() { return *UI().navigation->SetPanel_CustomEventPanelUI; }
  static CustomEventEditorPanelUI& Editor() { return *Browser().CustomEventEditorPanelUI; }
  // The names come in the order of the rows, which RowOf relies on.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto* row : Browser().ShowContent->GetAllInChildren<CustomEventItemUI>())
      names.push_back(row->EventName);
    return names;
  }
  // The place of a name among those listed is also the place of its row under the content node.
  // The name must be listed, and of equal names the first is taken. The reference is fetched anew
  // for each use, because an action may rebuild the list.
  static CustomEventItemUI& RowOf(const std::string& name) {
    const auto names = Listed();
    return *Browser().ShowContent->Child(std::ranges::find(names, name) - names.begin()).Get<CustomEventItemUI>();
  }

  void OpenBrowser() { Use(*UI().setPanel->SetPanel_SelfSelectButton); }
  void OpenOwnLevels() {
    OpenBrowser();
    Use(*Browser().SelfCreateEventButton);
  }

  // Skips the editor. The level goes up with ID 0, and a positive ID afterwards shows that the
  // server took it and the answer came back.
  void Upload(std::string name, std::string text) {
    const auto level = std::make_shared<FileData::CustomEventData>(FileData::CustomEventData{0, name, text});
    LevelClient::Instance().UploadCustomEvent(level);
    Settle();
    ASSERT_GT(level->ID, 0);
  }

  void WriteBranchingLevel() {
    Use(*Browser().CreateButton);
    Fill(*Editor().CustomEventNameInputField, "二舅查岗");
    Select(*Editor().CustomRelativeIdentitiesDropdown, "二舅");
    EventPage& opening = WriteEvent(Editor(), "开场");
    const TalkRow& question = WriteLine(opening, *opening.AddEnemyButton, "稳定=幸福，懂不懂？");
    // The narration is written second but dragged onto the question, and so is told first when the
    // level is played.
    DragOnto(WriteLine(opening, *opening.AddNarrationButton, "二舅拧开了保温杯。"), question);
    // Has a semicolon and a caret on purpose. The player later finds both in full width, so they
    // cannot be taken for separators in the stored text.
    ChoiceRow& nod = WriteChoice(opening, "懂;都懂^");
    ChoiceRow& flatter = WriteChoice(opening, "您说得真好");
    // One change sets a value and the other adds to it, so that the two can be told apart after
    // the life: the mood is 33 whatever it was, the money is 7 more than before.
    WriteChange(nod, "心情值", "=", "33");
    WriteChange(nod, "财富值", "+", "7");
    // Ties the answer to a talent, without which it is shown locked.
    Select(*flatter.TalentDropdown, "戏精");

    EventPage& lecture = WriteEvent(Editor(), "上课");
    WriteLine(lecture, *lecture.AddEnemyButton, "那我再讲两个钟头。");
    EventPage& reward = WriteEvent(Editor(), "红包");
    WriteLine(reward, *reward.AddEnemyButton, "这孩子，拿着！");
    // The links are chosen last, when the events they name have been written. Only the first leads
    // to the lecture, so the story shows which answer was followed.
    Select(*nod.LinkDropdown, "上课");
    Select(*flatter.LinkDropdown, "红包");
    Snapshot("levels_written");
    Use(*Browser().CloseButton);
  }

  TempDir folders;
  std::optional<services::Server> server;
};

TEST_F(UserLevelsTest, OnePlayerWritesALevelAndAnotherPlaysIt) {
  StartServer();
  EnterAs(1);
  OpenOwnLevels();
  WriteBranchingLevel();
  ASSERT_THAT(Listed(), ElementsAre("二舅查岗"));

  EnterAs(2);
  // Ten newer levels fill the first page, which pushes the written one onto the second.
  for (int newer = 0; newer < 10; ++newer) Upload("新关卡", "{}");
  OpenBrowser();
  EXPECT_EQ(UI().UIState(), UIStateType::CustomPanel);
  EXPECT_THAT(Listed(), Not(Contains("二舅查岗")));
  Use(*Browser().NextButton);
  Use(*RowOf("二舅查岗").LikeButton);
  Use(*RowOf("二舅查岗").SaveButton);
  EXPECT_EQ(RowOf("二舅查岗").LikeText->GetText(), "1");
  Snapshot("levels_second_page");

  // Back from the set panel, the browser is as it was left.
  Use(*RowOf("二舅查岗").PlayButton);
  EXPECT_EQ(UI().UIState(), UIStateType::CustomFightSet);
  Snapshot("levels_set_up");
  Use(*UI().setPanel->SetPanel_EventReturnButton);
  EXPECT_EQ(UI().UIState(), UIStateType::CustomPanel);
  Use(*RowOf("二舅查岗").PlayButton);
  StartLife();
  EXPECT_TRUE(AwaitChoice("您说得真好").IsLocked());
  Snapshot("levels_played");
  // Read before the answer is picked, as the answer is what adds the 7.
  const int money = UI().transfer->GetProperty(RunningData::Money);
  Pick("懂；都懂＾");
  PlayToResult();
  Snapshot("levels_result");
  const std::vector<std::string> lines = ChatLines();
  const std::vector<std::string> story{"二舅拧开了保温杯。", "稳定=幸福，懂不懂？", "那我再讲两个钟头。"};
  // Looks for the three lines in a row, with whatever the game says before and after them.
  EXPECT_FALSE(std::ranges::search(lines, story).empty()) << testing::PrintToString(lines);
  EXPECT_EQ(UI().transfer->GetProperty(RunningData::RelativeIdentity), 202);
  EXPECT_EQ(UI().transfer->GetProperty(RunningData::Mood), 33);
  EXPECT_EQ(UI().transfer->GetProperty(RunningData::Money), money + 7);

  EnterAs(1);
  OpenOwnLevels();
  Use(*RowOf("二舅查岗").EditorButton);
  EXPECT_EQ(Editor().Pages.size(), 3U);
  // A new name must not make a new level: the like given by the other player stays with it, and
  // below that player's save still finds it by its ID.
  Fill(*Editor().CustomEventNameInputField, "二舅又来了");
  Use(*Browser().BackButton);
  EXPECT_EQ(RowOf("二舅又来了").LikeText->GetText(), "1");

  EnterAs(2);
  OpenBrowser();
  Use(*Browser().SaveEventButton);
  EXPECT_THAT(Save().LikeCustomEvents, ElementsAre(RowOf("二舅又来了").EventID));

  EnterAs(1);
  OpenOwnLevels();
  Use(*RowOf("二舅又来了").DeleteButton);
  // Deleting asks first, and nothing is sent to the server until the answer is yes.
  Use(*UI().dialogs->TipSelectPanelUI->YesButton);
  EXPECT_THAT(Listed(), IsEmpty());
  Use(*Browser().BackButton);
  EXPECT_EQ(UI().UIState(), UIStateType::Set);

  EnterAs(2);
  OpenBrowser();
  Use(*Browser().SaveEventButton);
  // A saved level that its author has deleted drops out of the list, and out of the save as well,
  // so it is not asked for again.
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_THAT(Save().SaveCustomEvents, IsEmpty());
}

TEST_F(UserLevelsTest, AServerThatGoesAwayInMidRequestCostsNoWork) {
  StartServer();
  EnterAs(1);
  OpenBrowser();
  // Nothing has been uploaded yet, so this is a level the server brings along.
  const std::string example = Listed().at(0);
  UseAsTheServerDies(*RowOf(example).LikeButton);
  // The like is kept in the save only once the server has taken it.
  EXPECT_THAT(Save().LikeCustomEvents, IsEmpty());
  UseAsTheServerDies(*RowOf(example).PlayButton);
  EXPECT_TRUE(Shows("关卡下载失败,请稍后重试!"));
  UseAsTheServerDies(*Browser().WebCreateEventButton);
  EXPECT_TRUE(Shows("没有找到关卡"));

  Use(*Browser().SelfCreateEventButton);
  Use(*Browser().CreateButton);
  Fill(*Editor().CustomEventNameInputField, "初稿");
  WriteEvent(Editor(), "开场");
  UseAsTheServerDies(*Browser().BackButton);
  EXPECT_TRUE(Shows("上传失败"));
  Snapshot("levels_upload_failed");
  EXPECT_THAT(Listed(), IsEmpty());
  // The level never got an ID, so its draft waits behind the button for a new level.
  Use(*Browser().CreateButton);
  EXPECT_EQ(Editor().Pages.at(0)->EventNameText->GetText(), "开场");
  // Leaving the editor uploads again, this time to a server that answers.
  Use(*Browser().BackButton);

  // The row goes on showing what the server has, and only Edit brings the draft back.
  Use(*RowOf("初稿").EditorButton);
  Fill(*Editor().CustomEventNameInputField, "二稿");
  UseAsTheServerDies(*Browser().BackButton);
  Use(*Browser().SelfCreateEventButton);
  // The failed draft belongs to a level that exists, so a new level has to start empty and must
  // not pick it up.
  Use(*Browser().CreateButton);
  EXPECT_THAT(Editor().Pages, IsEmpty());
  Use(*Browser().BackButton);
  Use(*RowOf("初稿").EditorButton);
  // Leaves with nothing typed: the draft that Edit brought back is what goes up, and the row takes
  // its name.
  Use(*Browser().BackButton);

  Use(*RowOf("二稿").DeleteButton);
  UseAsTheServerDies(*UI().dialogs->TipSelectPanelUI->YesButton);
  EXPECT_TRUE(Shows("因网络原因,删除失败请稍后再试"));
  EXPECT_THAT(Listed(), ElementsAre("二稿"));
}

TEST_F(UserLevelsTest, ALogoutInTheEditorCostsNoWork) {
  StartServer();
  EnterAs(1);
  OpenOwnLevels();
  Use(*Browser().CreateButton);
  Fill(*Editor().CustomEventNameInputField, "写到一半");
  WriteEvent(Editor(), "开场");

  // The gate reports while the level is half written, and the game goes back to its login button.
  Sdk().GetGate().OnResult(1050, "");
  ASSERT_TRUE(StepUntil([] { return Shows("登录"); }));
  Press("登录");
  Enter();
  OpenBrowser();
  // The editor is still open behind the login, with its text. Closing it uploads the level as
  // usual.
  ASSERT_TRUE(Editor().IsRunning());
  Use(*Browser().CloseButton);
  EXPECT_THAT(Listed(), ElementsAre("写到一半"));
}

TEST_F(UserLevelsTest, ANonsenseLevelGivesATipOrPlaysToItsEnd) {
  // Wraps events into a level that is otherwise in order, so that a case differs only in what it
  // is about.
  const auto level = [](std::string_view events, int relative = 201) {
    return fmt::format(R"({{"RelativeIdentities":{},"EventStructs":[{}]}})", relative, events);
  };
  // The flag tells whether the level can be played. Refused are a text that is not JSON, a level
  // with no events and one with 5000. Played to the end are an unknown relative, broken markup and
  // changes, a link to nowhere, two events that lead to each other, and bytes that cannot occur in
  // UTF-8.
  const std::pair<std::string, bool> cases[] = {
      {"not json", false},
      {level(""), false},
      {level(fmt::format("{}", fmt::join(std::vector<std::string>(5000, R"({"ID":"a"})"), ","))), false},
      {level("{}", -7), true},
      {level(R"({"ID":"a","Question":"1<size=9999>嗯</size>=9","UpdateParamData":"去^[^[4]+;留","Next":"nowhere"})"),
       true},
      {level(R"({"ID":"a","UpdateParamData":"去","Next":"b"},{"ID":"b","UpdateParamData":"回","Next":"a"})"), true},
      {level("{\"ID\":\"a\",\"Question\":\"1\xff\xc0\"}"), true}};

  HttpServer stranger;
  settings.LevelServerUrl = stranger.Url();
  stranger.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"0"})"});
  stranger.Reply("/GetCustomEventItemList",
                 {R"({"code":0,"eventitems":[{"id":1,"eventname":"/8A=","updatetime":"","likecount":-1}]})"});
  for (const auto& [text, plays] : cases) {
    SCOPED_TRACE(text.substr(0, 120));
    // Takes the place of the reply of the round before, as the server stays the same for all
    // cases.
    stranger.Reply("/GetCustomEvent",
                   {fmt::format(R"({{"code":0,"eventname":"/8A=","eventjson":"{}","updatetime":"","likecount":0}})",
                                Base64Helper::Base64Encode(text))});
    EnterAs(1);
    OpenBrowser();
    Use(*RowOf(Listed().at(0)).PlayButton);
    // Refused at once, in the browser, where another level can be chosen.
    EXPECT_NE(Shows("无法读取"), plays);
    EXPECT_EQ(UI().UIState(), plays ? UIStateType::CustomFightSet : UIStateType::CustomPanel);
    if (text == "not json") Snapshot("levels_refused_at_play");
    if (!plays) continue;
    StartLife();
    EXPECT_EQ(UI().UIState(), UIStateType::Game);
    PlayToResult();
  }
}

TEST_F(UserLevelsTest, AStrangersListShowsWhatCanBeReadWithCountsInReason) {
  const auto item = [](int id, const std::string& name, const std::string& likes) {
    return fmt::format(R"({{"id":{},"eventname":"{}","updatetime":"","likecount":{}}})", id,
                       Base64Helper::Base64Encode(name), likes);
  };
  // An item that would be readable by itself, buried in 500 arrays. It must be dropped without
  // taking the items around it along.
  const std::string deep = std::string(500, '[') + item(9, "深", "1") + std::string(500, ']');
  HttpServer stranger;
  settings.LevelServerUrl = stranger.Url();
  stranger.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"0"})"});
  // The counts are passed as text because they overflow: the first is one below the lowest 32-bit
  // integer, the other the highest unsigned 64-bit one. They are shown as 0 and 999+, while 999 is
  // still shown in full.
  stranger.Reply("/GetCustomEventItemList",
                 {fmt::format(R"({{"code":0,"eventitems":[{},{},{},{}]}})", item(1, "欠", "-2147483649"), deep,
                              item(2, "多", "18446744073709551615"), item(3, "平", "999"))});
  EnterAs(1);
  OpenBrowser();
  EXPECT_THAT(Listed(), ElementsAre("欠", "多", "平"));
  std::vector<std::string> likes;
  for (const std::string& name : Listed()) likes.push_back(RowOf(name).LikeText->GetText());
  EXPECT_THAT(likes, ElementsAre("0", "999+", "999"));
  Snapshot("levels_strangers_counts");
}

TEST_F(UserLevelsTest, ALongListOfOwnLevelsShowsItsFirstPageAtOnce) {
  constexpr int Owned = 100'000;
  std::vector<std::string> ids;
  for (int id = 1; id <= Owned; ++id) ids.push_back(std::to_string(id));
  HttpServer stranger;
  settings.LevelServerUrl = stranger.Url();
  stranger.Reply("/Login",
                 {fmt::format(R"({{"code":0,"archive":"t","selfevents":"{}","cancreate":"1"}})", fmt::join(ids, ","))});
  // Answers for any ID but 3, which plays a level that was deleted while its owner's list still
  // names it.
  stranger.On("/GetCustomEvent", [](const HttpRequest& request) {
    const std::string& id = request.fields.at("eventid");
    if (id == "3") return HttpReply{R"({"code":32,"error":"关卡不存在"})"};
    return HttpReply{fmt::format(R"({{"code":0,"eventname":"{}","eventjson":"e30=","updatetime":"","likecount":0}})",
                                 Base64Helper::Base64Encode("关卡" + id))};
  });
  EnterAs(1);
  OpenOwnLevels();
  // The missing level leaves a gap. The page covers the first ten IDs and is not filled up with
  // the eleventh.
  EXPECT_THAT(Listed(), ElementsAre("关卡1", "关卡2", "关卡4", "关卡5", "关卡6", "关卡7", "关卡8", "关卡9", "关卡10"));
  const auto asked = [&] { return std::ranges::count(stranger.Requests(), "/GetCustomEvent", &HttpRequest::path); };
  // Ten requests for 100,000 levels: the others wait until their page is opened.
  EXPECT_EQ(asked(), 10);
  EXPECT_TRUE(Browser().NextButton->IsInteractable());
  EXPECT_FALSE(Browser().LastButton->IsInteractable());

  Use(*Browser().NextButton);
  EXPECT_EQ(Listed().front(), "关卡11");
  EXPECT_EQ(Listed().size(), 10U);
  EXPECT_EQ(asked(), 20);
  Use(*Browser().LastButton);
  EXPECT_EQ(Listed().front(), "关卡1");
  // Nine levels of the first page are remembered, so going back adds one request to the 20.
  EXPECT_EQ(asked(), 21) << "only the level that is gone is asked for again";
}

// The stand-in comes up for the gift codes alone, here after the save was read: its store is held by another program.
TEST_F(UserLevelsTest, TheGameLogsInOnceWhereOnlyTheGiftCodesAreItsOwn) {
  HttpServer elsewhere;
  settings.LevelServerUrl = elsewhere.Url();
  elsewhere.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"0"})"});
  EnterAs(1);
  const auto logins = [&] { return std::ranges::count(elsewhere.Requests(), "/Login", &HttpRequest::path); };
  EXPECT_EQ(logins(), 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((options.dataDir / "server/services.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Restart();
  Launch();
  const bool read = StepUntil([] { return DataController::Instance().HasFileData(); });
  // Closing ends the transaction and frees the store. It comes before the assertion, which would
  // otherwise leave the test with the store still held.
  sqlite3_close(other);
  ASSERT_TRUE(read);
  Boot();
  Settle();
  EXPECT_EQ(logins(), 2) << "one for each start";
}

TEST_F(UserLevelsTest, AGiftCodeGrantsTheRightToCreate) {
  StartServer(/*requireUnlock=*/true);
  EnterAs(1);
  OpenBrowser();
  EXPECT_FALSE(Browser().SelfCreateEventButton->IsInteractable());
  Use(*Browser().BackButton);

  Use(*UI().setPanel->SetPanel_DayFirstShareAwardButton);
  const GiftCodeEntry& entry = *UI().GetNode().GetInChildren<GiftCodeEntry>();
  ScrollIntoView(entry.GetNode());
  TypeInto(*entry.RedemptionCodeInputField, "WOYAOCHUTI");
  Use(*entry.RedemptionCodeGetButton);
  ASSERT_TRUE(StepUntil([] { return LevelClient::Instance().CanUpdateCustomEvent; }));

  // Entering again shows that the right outlasts the game in which the code was given.
  EnterAs(1);
  OpenOwnLevels();
  EXPECT_TRUE(Browser().CreateButton->IsInteractable());
}

TEST_F(UserLevelsTest, TheOpenDebugConsoleUploadsErrorsOnly) {
  HttpServer listener;
  settings.LevelServerUrl = listener.Url();
  listener.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"0"})"});
  EnterAs(1);
  // Logged while the console is closed, so it must stay on this machine.
  LogError("没人看见");
  UI().GetNode().Get<DebugKnock>()->DebugPanel->SetActive(true);
  LogWarning("茶凉了");
  LogError("杯子碎了");
  Settle();

  const std::vector<HttpRequest> requests = listener.Requests();
  // The login and one error. The warning and the earlier error would each have made it more.
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[1].path, "/UploadError");
  EXPECT_THAT(requests[1].fields.at("errorMsg"), testing::StartsWith("杯子碎了-->"));
  EXPECT_THAT(TakeErrors(), ElementsAre("没人看见", "杯子碎了"));
}

}  // namespace
