/*
 * Plays the level browser and the level editor as a player would, by taps, typing and drags,
 * against a scripted HTTP server. The base fixture logs in and puts the screens and dialogs on a
 * canvas; one fixture built on it opens the editor, the other scripts a server with twenty levels.
 * Input goes in through the widgets, and the checks read the widgets, the tips, the level's JSON
 * and the requests the server has received. Requests run over several steps, so a test settles
 * before it reads a page, unless it means to act while an answer is still on its way.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/web/web_client.h"
#include "levels/author.h"
#include "levels/browser/browser_panel.h"
#include "levels/client/base64_helper.h"
#include "levels/user_level_port.h"
#include "sim_support/sim.h"
#include "support/http_server.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// The separator stands between the copies and not after the last, so Repeated("1", 3, ";") gives
// "1;1;1". The vector holds views of the piece, which are used up before the call returns.
std::string Repeated(std::string_view piece, int times, std::string_view separator = "") {
  return fmt::format("{}", fmt::join(std::vector(times, piece), separator));
}

// The events go through the model's own Init and GetJson, so the editor reads them in the form in
// which the game writes a level.
LevelRecord LevelOf(std::vector<EventStruct> events) {
  LevelModel model;
  model.RelativeIdentities = 202;
  model.EventStructs = std::move(events);
  model.Init();
  return std::make_shared<FileData::CustomEventData>(
      FileData::CustomEventData{.EventName = Repeated("长", 20), .EventJson = model.GetJson()});
}

// The browser, with the editor in it, and the dialogs on a bare canvas, logged in to a scripted server.
class LevelScreensTest : public SimTest {
 protected:
  // The login answer and the server's address must be in place before StartLoggedIn, which needs
  // both. The screens are built after it, and the last Settle lets requests made on the way finish
  // before a test begins.
  LevelScreensTest() {
    server.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"1"})"});
    Client().ServerURL = server.Url();
    Game().PlugIn(std::make_shared<UserLevelPort>());
    StartLoggedIn();
    Node& canvas = MakeCanvas();
    CustomEventPanelUI::MakeView(browser).Into(canvas).SetActive(true);
    DialogServices::MakeView().Into(canvas);
    Settle();
  }

  static LevelClient& Client() { return LevelClient::Instance(); }
  static bool IsMasked() { return DialogServices::Instance().Mask->IsRunning(); }

  // The tips since the last call.
  std::vector<std::string> TakeTips() {
    std::vector<std::string> tips;
    for (const Text* text : DialogServices::Instance().TipTemplate->Parent()->GetAllInChildren<Text>()) {
      // Texts under the same parent that are not running are passed over, so they do not count as
      // tips.
      if (text->IsRunning()) tips.push_back(text->GetText());
    }
    // Thirty steps of 0.2 s let the tips just read run out. Without them the next call would
    // report the same tips again.
    Step(30, 0.2F);
    return tips;
  }

  // Waits for the web client to finish, then takes one more step so that the screens can show what
  // came. A wait that runs out fails the test but does not end it.
  void Settle() {
    EXPECT_TRUE(StepUntil([] { return !WebClient::Instance().IsBusy(); }));
    Step();
  }

  HttpServer server;
  Ref<CustomEventPanelUI> browser;
};

class LevelEditorTest : public LevelScreensTest {
 protected:
  // A null record opens the editor on a new level, which has the default name and no events. Tests
  // that need a given level call Open again.
  LevelEditorTest() { Open(nullptr); }

  void Open(LevelRecord level) {
    browser->OpenEditor(std::move(level), [] {});
    Step();
  }
  CustomEventEditorPanelUI& Editor() { return *browser->CustomEventEditorPanelUI; }
  // Reads the events back out of the JSON that would be saved. The editor gives a null result
  // while the level has no events, so a test must write or open some before it calls this.
  std::vector<EventStruct> Saved() { return LevelModel::Read(Editor().GetResultData()->EventJson)->EventStructs; }
};

// Follows one level from typing to JSON and back. Things are added and removed again along the
// way, so that the checks also show that nothing of the removed ones is left in the saved text.
TEST_F(LevelEditorTest, WritesWhatWasTypedAndShowsItAgainAfterALoad) {
  Snapshot("editor_empty");
  EXPECT_EQ(Editor().CustomEventNameInputField->GetText(), "未命名作战");
  EXPECT_EQ(Editor().GetResultData(), nullptr);

  // The filter replaces each character of the word by a star: the level name ends as "有**" and the
  // first event's name as "**开场".
  WordFilter::Instance().ShieldWorlds = {u"坏词"};
  Fill(*Editor().CustomEventNameInputField, "有坏词");
  Select(*Editor().CustomRelativeIdentitiesDropdown, Editor().CustomRelativeIdentitiesDropdown->Options()[2]);
  EventPage& first = WriteEvent(Editor(), "坏词开场");
  Snapshot("editor_first_event");
  // The "=" matters, because it parts the lines in the saved text. It is written as //[DENG] and
  // must come back as "=" after the load.
  WriteLine(first, *first.AddEnemyButton, "a=b");
  WriteLine(first, *first.AddNarrationButton, "删掉");
  Tap(*first.AddSelfButton);
  Tap(*first.TalkItemUIs[1]->RemoveButton);
  WriteChoice(first, "删掉");
  // Both "^" and ";" are separators in the saved choices, so the title is stored with their
  // full-width forms.
  ChoiceRow& open = WriteChoice(first, "好^啊;");
  ChoiceRow& locked = WriteChoice(first, "嘴硬");
  Tap(*first.AskItemUIs[0]->RemoveButton);
  Select(*locked.TalentDropdown, "嘴甜");
  // An amount that is no number counts as 0, so this change is saved as [4]+0.
  WriteChange(open, "心情值", "+", "abc");
  WriteChange(open, "心情值", "=", "1");
  WriteChange(open, "财富值", "-", "5");
  // Takes out the middle change, "= 1". The saved list goes straight from [4]+0 to [6]-5.
  Tap(*open.Changes[1]->RemoveButton);
  Snapshot("editor_choices");
  // The ID is copied here, since the saved link is compared with it further down.
  const std::string next = WriteEvent(Editor(), "后来").EventData->EventStruct.ID;
  // No choice links to this third event. It gets the warning, and it is left out of the saved
  // level, which has two events and not three.
  WriteEvent(Editor(), "没人来");
  Select(*locked.LinkDropdown, "后来");
  EXPECT_FALSE(Editor().Pages[1]->UnreachedWarning->IsActive());
  EXPECT_TRUE(Editor().Pages[2]->UnreachedWarning->IsActive());
  Tap(*first.ExpendButton);
  Step(2);
  Snapshot("editor_collapsed");
  EXPECT_TRUE(first.BriefMsgText->IsRunning());
  // The brief text names the linked choice and its target; the choice without a link is not
  // listed.
  EXPECT_EQ(first.BriefMsgText->GetText(), "链接事件:\r\n[嘴硬]->后来");
  EXPECT_FALSE(open.IsRunning());

  // The talent's number is taken from the choice itself, so the expected text does not depend on
  // which number the tables give it.
  const int talent = locked.Item->EditorUseNaturalGiftId();
  const std::vector<EventStruct> rows = Saved();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].Name, "**开场");
  // A line starts with a digit for its speaker, 1 from the enemy button and 0 from the self
  // button. The second line was never typed in, so it keeps its default text.
  EXPECT_EQ(rows[0].Question, "1a//[DENG]b=0点击编辑对话");
  // Choices are parted by ";" and their fields by "^". The first choice has an empty talent field
  // and two changes; the second has its talent and the hint made from it, but no changes.
  EXPECT_EQ(rows[0].UpdateParamData, fmt::format("好＾啊；^^[4]+0,[6]-5^^^^;嘴硬^[{}]=1^^需要[嘴甜]^^^", talent));
  // There is one place for each choice, in their order. The first choice has no link, so its place
  // is empty and the text begins with ";".
  EXPECT_EQ(rows[0].Next, ";" + next);

  // The result is taken from the editor before it is opened again with it. The pages and rows are
  // then looked up afresh and not through the earlier references.
  Open(Editor().GetResultData());
  const EventPage& page = *Editor().Pages.at(0);
  EXPECT_EQ(Editor().CustomEventNameInputField->GetText(), "有**");
  EXPECT_EQ(Editor().CustomRelativeIdentitiesDropdown->Value(), 2);
  EXPECT_EQ(page.TalkItemUIs.at(0)->Item->Text, "a=b");
  EXPECT_EQ(page.AskItemUIs.at(0)->Changes.at(1)->EffectText(), "[6]-5");
  EXPECT_EQ(Selected(*page.AskItemUIs.at(1)->TalentDropdown), "嘴甜");
  EXPECT_EQ(Selected(*page.AskItemUIs.at(1)->LinkDropdown), "后来");
}

// Opens a level in which the events, lines and choices are at their greatest number, then tries to
// go past each limit.
TEST_F(LevelEditorTest, AFullLevelTakesNothingMore) {
  std::vector<EventStruct> events;
  // The line has 10 x 6 = 60 characters and the title of the choice 3 x 5 = 15, which are the
  // longest that the editor keeps.
  const std::string line = Repeated("今年挣了多少啊跟姑说", 6), choice = Repeated("我不说", 5) + "^^[4]+5,[5]-100^";
  // Each event gets 3 x 5 = 15 lines and 4 choices, and its four links lead to the following
  // event. Those of the last one name the ID 20, which no event has.
  for (int index = 0; index < 20; ++index) {
    events.push_back({.ID = std::to_string(index),
                      .Name = Repeated("事件", 6),
                      .Question = Repeated("1" + line + "=0嗯=2" + line, 5, "="),
                      .UpdateParamData = Repeated(choice, 4, ";"),
                      .Next = Repeated(std::to_string(index + 1), 4, ";")});
  }
  Open(LevelOf(events));
  Snapshot("editor_full_top");
  EventPage& page = *Editor().Pages.at(18);
  // Each of these three taps meets a limit: it adds nothing and shows one tip. The tips are
  // expected in the order of the taps.
  Tap(*Editor().EditorCustomEvent_AddEventButton);
  Tap(*page.AddSelfButton);
  Tap(*page.AddAskButton);
  Step(12);
  Snapshot("editor_full_limits");
  EXPECT_THAT(TakeTips(), ElementsAre("最多只能添加二十个事件", "一个事件最多只能添加十五条对话", "最多有4个选项"));
  EXPECT_EQ(Editor().Pages.size(), 20U);
  EXPECT_EQ(page.EventData->Questions().size(), 15U);
  EXPECT_EQ(page.EventData->AskCollection().size(), 4U);

  // One character too many is cut off and the rest is kept: 61 become 60 here, and 16 become 15 in
  // the title below.
  Retype(*page.TalkItemUIs[0]->EditButton, Repeated("字", 61));
  Retype(*page.AskItemUIs[0]->Item->SelfButton, Repeated("字", 16));
  EXPECT_EQ(page.EventData->Questions()[0].key, Repeated("字", 60));
  EXPECT_EQ(page.EventData->AskCollection()[0].AskTitle, Repeated("字", 15));
  // A character that would cross a limit stays out whole: no lone half of a flag, no thumb without its skin tone.
  Retype(*page.TalkItemUIs[0]->EditButton, Repeated("字", 58) + "\U0001F1E8\U0001F1F3");
  // The accent is a code point of its own, so 14 + 2 makes 16. Cutting at 15 would leave a bare e,
  // so the e goes as well and 14 remain.
  Retype(*page.AskItemUIs[0]->Item->SelfButton, Repeated("字", 14) + "e\u0301");
  // In UTF-16 units the thumb and its tone take two each. Neither is kept, while the "a" before
  // them is.
  Fill(*Editor().CustomEventNameInputField, Repeated("字", 17) + "a\U0001F44D\U0001F3FD");
  // The family is four people held together by three joiners. They count as one character and stay
  // out together.
  Fill(*page.EventNameText, Repeated("字", 10) + "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
  // The flag has two code points, which would make exactly 60, yet it stays out. The limit counts
  // UTF-16 units, of which the flag has four: 58 + 4 = 62.
  EXPECT_EQ(page.EventData->Questions()[0].key, Repeated("字", 58));
  EXPECT_EQ(page.EventData->AskCollection()[0].AskTitle, Repeated("字", 14));
  EXPECT_EQ(Editor().CustomEventData->EventName, Repeated("字", 17) + "a");
  EXPECT_EQ(page.EventData->EventStruct.Name, Repeated("字", 10));
  Tap(*page.AskItemUIs[0]->TalentDropdown);
  Snapshot("editor_full_dropdown");
}

// The rule under test is that an event with choices keeps at least one that needs no talent. An
// event without choices is allowed.
TEST_F(LevelEditorTest, KeepsOneChoiceOpenToEveryPlayer) {
  const std::string noTalent = "<color=red>因为天赋要求,玩家将可能无法正常进行游戏</color>";
  EventPage& page = WriteEvent(Editor(), "甲");
  ChoiceRow& first = WriteChoice(page, "一");
  // This is the sole choice, so giving it a talent would lock the event. The dropdown goes back to
  // "无" and a tip says why.
  Select(*first.TalentDropdown, "嘴甜");
  EXPECT_THAT(TakeTips(), ElementsAre(noTalent));
  EXPECT_EQ(Selected(*first.TalentDropdown), "无");

  ChoiceRow& second = WriteChoice(page, "二");
  // The same selection is accepted now, because the second choice is open to everyone.
  Select(*first.TalentDropdown, "嘴甜");
  EXPECT_THAT(TakeTips(), IsEmpty());
  // With the first choice locked, the second may neither take a talent nor be removed. The two
  // attempts give two different tips.
  Select(*second.TalentDropdown, "戏精");
  Tap(*second.RemoveButton);
  EXPECT_THAT(TakeTips(),
              ElementsAre(noTalent, "<color=red>因为天赋要求,移除该项后玩家将可能无法正常进行游戏</color>"));
  // The refused talent must not stay behind in the data, where it would be saved although the
  // screen does not show it.
  EXPECT_EQ(second.Choice().AskTriggerParam->Param(), "");

  // The locked choice can go, as an open one remains. After that the open one can go too, since
  // the event is then left with no choices.
  Tap(*first.RemoveButton);
  Tap(*second.RemoveButton);
  EXPECT_THAT(page.EventData->AskCollection(), IsEmpty());
}

// Each of the three events gets one choice, so a row stands for its event. An event is never
// offered itself, nor an event that is seen to lead back to it.
TEST_F(LevelEditorTest, LinksFollowTheEventsAndNeverCloseARing) {
  ChoiceRow& a = WriteChoice(WriteEvent(Editor(), "甲"), "一");
  ChoiceRow& b = WriteChoice(WriteEvent(Editor(), "乙"), "一");
  ChoiceRow& c = WriteChoice(WriteEvent(Editor(), "丙"), "一");
  EXPECT_THAT(a.LinkDropdown->Options(), ElementsAre("无", "乙", "丙"));
  // With 乙 leading to 丙, a link from 丙 to 乙 would close a ring. So 丙 offers just 甲.
  Select(*b.LinkDropdown, "丙");
  EXPECT_THAT(c.LinkDropdown->Options(), ElementsAre("无", "甲"));

  // This link does not touch the third event, which so goes on offering the first.
  Select(*a.LinkDropdown, "乙");
  // The list of 丙 is out of date and still offers 甲, but 甲, 乙, 丙, 甲 would be a ring. The link is
  // therefore checked again when it is chosen: it is refused with a tip, and the list is brought
  // up to date.
  Select(*c.LinkDropdown, "甲");
  EXPECT_THAT(TakeTips(), ElementsAre("那个事件会绕回这里，不能链接"));
  EXPECT_EQ(c.Choice().NextEventID, "");
  EXPECT_THAT(c.LinkDropdown->Options(), ElementsAre("无"));

  // A link is kept by ID and shown by name, so renaming the target changes the text of the event
  // that links to it.
  Fill(*Editor().Pages[1]->EventNameText, "二");
  EXPECT_EQ(Editor().Pages[0]->BriefMsgText->GetText(), "链接事件:\r\n[一]->二");
  // A second, open choice is needed first; without it the talent below would be refused.
  WriteChoice(*Editor().Pages[0], "另一个");
  Select(*a.TalentDropdown, "嘴甜");
  // Removing an event clears the links to it and takes it off the lists. The hint about the
  // talent, which belongs to the same choice, must survive.
  Tap(*Editor().Pages[1]->RemoveEventButton);
  EXPECT_THAT(a.LinkDropdown->Options(), ElementsAre("无", "丙"));
  EXPECT_EQ(Selected(*a.LinkDropdown), "无");
  EXPECT_EQ(a.Choice().NextEventID, "");
  EXPECT_EQ(a.Choice().AskTip, "需要[嘴甜]");
  EXPECT_EQ(Editor().Pages[0]->BriefMsgText->GetText(), "");
}

// 乙 and 丙 link to each other, a ring that the editor itself would refuse. Opening such a level
// must still come to an end and show its events.
TEST_F(LevelEditorTest, OpensALevelWithARingAndRefusesOneThatIsNoLevel) {
  Open(LevelOf({{.ID = "a", .Name = "甲", .Question = "7谁=1在", .UpdateParamData = "一^[9999]=1^[7]+1", .Next = "b"},
                {.ID = "b", .Name = "乙", .UpdateParamData = "一", .Next = "c"},
                {.ID = "c", .Name = "丙", .UpdateParamData = "一", .Next = "b"}}));
  const EventPage& page = *Editor().Pages.at(0);
  // Of the two lines the one marked 7 is dropped, and the talent 9999 is not taken as a need. The
  // change of [7] is kept.
  EXPECT_EQ(page.TalkItemUIs.size(), 1U);
  // Neither 乙 nor 丙 leads back to 甲, so both can be linked from it in spite of the ring between
  // them.
  EXPECT_THAT(page.AskItemUIs.at(0)->LinkDropdown->Options(), ElementsAre("无", "乙", "丙"));
  EXPECT_FALSE(page.AskItemUIs[0]->NeedsTalent());
  EXPECT_EQ(page.AskItemUIs[0]->Changes.at(0)->EffectText(), "[7]+1");

  // The JSON breaks off after its first character. The editor, open until now with the level
  // before, closes and gives a tip.
  Open(std::make_shared<FileData::CustomEventData>(FileData::CustomEventData{.ID = 1, .EventJson = "{"}));
  EXPECT_FALSE(Editor().IsRunning());
  EXPECT_THAT(TakeTips(), ElementsAre("关卡内容已损坏，无法编辑"));
}

TEST_F(LevelEditorTest, ARelativeThatTheTableLacksBecomesTheOneThatIsShown) {
  // The event has nothing but an ID, so this also shows that its other fields may be missing from
  // the JSON.
  Open(std::make_shared<FileData::CustomEventData>(
      FileData::CustomEventData{.EventJson = R"({"RelativeIdentities":999,"EventStructs":[{"ID":"a"}]})"}));
  EXPECT_EQ(Selected(*Editor().CustomRelativeIdentitiesDropdown), "大姑");
  // The number that is saved must match the name on the screen. If 999 stayed in the data, the
  // player would save something other than what is shown.
  EXPECT_EQ(LevelModel::Read(Editor().GetResultData()->EventJson)->RelativeIdentities, 201);
}

TEST_F(LevelEditorTest, ALineIsDraggedWithinItsOwnEventOnly) {
  Open(LevelOf(
      {{.ID = "a", .Question = "1甲=0乙=2丙", .UpdateParamData = "一", .Next = "b"}, {.ID = "b", .Question = "1丁"}}));
  EventPage& page = *Editor().Pages[0];
  // This is a copy, so rows[0] goes on meaning 甲 however the page orders its lines afterwards.
  const auto rows = page.TalkItemUIs;
  // Reads the texts in the order of the nodes on the screen, which is separate from the saved
  // order checked at the end.
  const auto shown = [&] {
    std::string texts;
    for (const TalkItemUI* item : page.ShowTalkContent->GetAllInChildren<TalkItemUI>()) texts += item->Text;
    return texts;
  };
  DragOnto(*rows[0], *rows[2]);
  EXPECT_EQ(shown(), "乙丙甲");
  DragOnto(*rows[2], *rows[1]);
  EXPECT_EQ(shown(), "丙乙甲");

  // Scrolling moves the rows, so it must come before their centres are read.
  ScrollIntoView(Editor().Pages[1]->TalkItemUIs[0]->GetNode());
  const Vec2 elsewhere = CenterOf(Editor().Pages[1]->TalkItemUIs[0]->GetNode());
  PointerDown(CenterOf(rows[0]->Handle->GetNode()));
  PointerMove(elsewhere + Vec2(0, 700));
  Snapshot("editor_drag");
  // Over a line of the other event the dragged row still follows the pointer, while its own place
  // in the list is kept but invisible.
  PointerMove(elsewhere);
  EXPECT_NEAR(CenterOf(page.DragShowPanel->GetNode()).y, elsewhere.y, 1);
  EXPECT_EQ(rows[0]->Group->Alpha(), 0);
  // Dropped there, the row shows again in its old place and the drag panel is empty.
  PointerUp(elsewhere);
  EXPECT_EQ(rows[0]->Group->Alpha(), 1);
  EXPECT_EQ(page.DragShowPanel->GetNode().ChildCount(), 0);
  // Each line keeps its speaker's digit when it moves, and the drop on the other event has changed
  // nothing.
  EXPECT_EQ(Saved()[0].Question, "2丙=0乙=1甲");
}

// The server has the levels 1 to 20, each with 990 likes more than its id, and sends as many as asked for. Those above
// do not exist.
class LevelBrowserTest : public LevelScreensTest {
 protected:
  LevelBrowserTest() {
    // Gives the fields without the braces around them, so that the list and the single level can
    // share them. Level 2 has a very long name with markup and line breaks in it.
    const auto members = [](int id) {
      const std::string name = id == 2 ? Repeated("<b>很长的名字\n", 999) : fmt::format("第{}关", id);
      return fmt::format(R"("id":{},"eventname":"{}","updatetime":"","likecount":{})", id,
                         Base64Helper::Base64Encode(name), 990 + id);
    };
    // "start" is the number of levels to skip: 10 with a count of 10 gives 11 to 20, and 20 gives
    // an empty list. The lambda is captured by value because the handlers run after the
    // constructor has returned.
    server.On("/GetCustomEventItemList", [=](const HttpRequest& request) {
      std::vector<std::string> items;
      const int start = std::stoi(request.fields.at("start")), count = std::stoi(request.fields.at("count"));
      for (int id = start + 1; id <= std::min(start + count, 20); ++id) items.push_back("{" + members(id) + "}");
      return HttpReply{fmt::format(R"({{"code":0,"eventitems":[{}]}})", fmt::join(items, ","))};
    });
    server.On("/GetCustomEvent", [=](const HttpRequest& request) {
      const int id = std::stoi(request.fields.at("eventid"));
      return HttpReply{id > 20 ? Gone : fmt::format(R"({{"code":0,"eventjson":"e30=",{}}})", members(id))};
    });
  }

  std::vector<CustomEventItemUI*> Rows() { return browser->ShowContent->GetAllInChildren<CustomEventItemUI>(); }
  // The first and last level shown, between arrows for the paging buttons that can be pressed.
  std::string Page() {
    // "<11-20" means that the rows run from 11 to 20 and that there is a way back but none
    // forward. Just the two ends are given, so a gap between them does not show here.
    return fmt::format("{}{}{}", browser->LastButton->IsInteractable() ? "<" : "",
                       Rows().empty() ? "" : fmt::format("{}-{}", Rows().front()->EventID, Rows().back()->EventID),
                       browser->NextButton->IsInteractable() ? ">" : "");
  }
  // Settles between the tap and the reading, as the rows and arrows change with the answer. Some
  // tests call it just for the tap and the wait.
  std::string PageAfter(const Button& button) {
    Tap(button);
    Settle();
    return Page();
  }

  static constexpr const char* Gone = R"({"code":32,"error":"没了"})";
};

TEST_F(LevelBrowserTest, OffersOnlyWhatTheLoginAllows) {
  // With this empty the browser sends no list request: the one request counted below is the login.
  Client().ServerArchiveCache.clear();
  browser->Load();
  Settle();
  Snapshot("browser_offline");
  EXPECT_FALSE(browser->WebCreateEventButton->IsInteractable() || browser->SaveEventButton->IsInteractable() ||
               browser->SelfCreateEventButton->IsInteractable());
  EXPECT_EQ(server.Requests().size(), 1U);

  Client().ServerArchiveCache = "t";
  // Bookmarks need just the login, while the player's own levels also need this permission.
  Client().CanUpdateCustomEvent = false;
  browser->Load();
  EXPECT_TRUE(browser->SaveEventButton->IsInteractable());
  EXPECT_FALSE(browser->SelfCreateEventButton->IsInteractable());
}

TEST_F(LevelBrowserTest, PagesThroughTheServersListAndStepsBackFromItsEnd) {
  Save().LikeCustomEvents = Save().SaveCustomEvents = {3};
  browser->Load();
  Settle();
  Snapshot("browser_web");
  EXPECT_EQ(Page(), "1-10>");
  // Levels 9 and 10 have 999 and 1000 likes, the two sides of the point where the number becomes
  // "999+".
  EXPECT_EQ(Rows()[8]->LikeText->GetText(), "999");
  EXPECT_EQ(Rows()[9]->LikeText->GetText(), "999+");
  EXPECT_TRUE(Rows()[0]->EditorButton->GetNode().IsActive());
  // In the server's list the edit button is there but cannot be pressed, and the delete button is
  // not shown.
  EXPECT_FALSE(Rows()[0]->EditorButton->IsInteractable() || Rows()[0]->DeleteButton->GetNode().IsActive());
  // A full page leaves the way forward open, although nothing follows. The next tap gets an empty
  // list, so the browser returns to 11-20 and closes it.
  EXPECT_EQ(PageAfter(*browser->NextButton), "<11-20>");
  EXPECT_EQ(PageAfter(*browser->NextButton), "<11-20");
  EXPECT_EQ(PageAfter(*browser->LastButton), "1-10>");

  // An answer that the level is gone takes its row away. A server error, further down, leaves the
  // rows as they are, gives a tip and lifts the mask.
  server.Reply("/GetCustomEvent", {Gone});
  EXPECT_EQ(PageAfter(*Rows()[0]->PlayButton), "2-10>");
  server.Reply("/GetCustomEvent", {.status = 500});
  EXPECT_EQ(PageAfter(*Rows()[0]->PlayButton), "2-10>");
  EXPECT_THAT(TakeTips(), ElementsAre("关卡下载失败,请稍后重试!"));
  EXPECT_FALSE(IsMasked());

  // A list that cannot be parsed is shown as an empty page with its note.
  server.Reply("/GetCustomEventItemList", {"<html>"});
  EXPECT_EQ(PageAfter(*browser->WebCreateEventButton), "");
  EXPECT_TRUE(browser->EmptyNote->IsActive());
}

// A scene may ask for shorter pages, but the server's list is still turned ten levels at a time.
TEST_F(LevelBrowserTest, TurnsTheServersListByTenWhateverAPageHolds) {
  browser->EveryPageItemCount = 5;
  browser->Load();
  Settle();
  EXPECT_EQ(Page(), "1-5>");
  // The second page starts at 10 and not at 5, so levels 6 to 10 are not shown.
  EXPECT_EQ(PageAfter(*browser->NextButton), "<11-15>");
  EXPECT_EQ(PageAfter(*browser->NextButton), "<11-15");
  // The last request is the one that came back empty. Stepping back to 11-15 therefore asked the
  // server for nothing.
  EXPECT_EQ(server.Requests().back().fields.at("start"), "20");
  EXPECT_EQ(server.Requests().back().fields.at("count"), "5");
}

// An item that cannot be read took its place on the server's page all the same, so the pages after it are still there.
TEST_F(LevelBrowserTest, AnItemThatCannotBeReadHidesNoLaterPage) {
  // Of the first page only the first item is unreadable, of the second all; the third is whole.
  server.On("/GetCustomEventItemList", [](const HttpRequest& request) {
    const int start = std::stoi(request.fields.at("start"));
    std::vector<std::string> items;
    for (int id = start + 1; id <= start + 10; ++id) {
      const bool unreadable = id == 1 || (start == 10);
      items.push_back(unreadable ? R"({"id":"第一关"})"
                                 : fmt::format(R"({{"id":{},"eventname":"","updatetime":"","likecount":0}})", id));
    }
    return HttpReply{fmt::format(R"({{"code":0,"eventitems":[{}]}})", fmt::join(items, ","))};
  });
  browser->Load();
  Settle();
  EXPECT_EQ(Page(), "2-10>");
  // Ten items came, though none could be read, so the page stays, empty, with the way forward
  // open. An answer with no items at all would have sent the browser back.
  EXPECT_EQ(PageAfter(*browser->NextButton), "<>");
  Snapshot("browser_unreadable_page");
  EXPECT_EQ(PageAfter(*browser->NextButton), "<21-30>");
}

// The rows of the player's own levels come one by one; a level deleted in the meantime takes no other one with it.
TEST_F(LevelBrowserTest, ALevelDeletedWhileItsPageIsFetchedLeavesTheRestOfThePage) {
  Client().SelfCreateCustomEvents = {1, 2, 3, 4};
  server.On("/GetCustomEvent", [](const HttpRequest& request) {
    const int id = std::stoi(request.fields.at("eventid"));
    // The answer carries no ID, so a row has its ID from the number that was asked for.
    HttpReply reply{
        fmt::format(R"({{"code":0,"eventjson":"e30=","eventname":"","updatetime":"","likecount":{}}})", id)};
    // The body has some seventy bytes, so at this speed it takes more than three seconds.
    if (id == 3) reply.bytesPerSecond = 20;  // Still on its way while the first row is deleted.
    return reply;
  });
  server.Reply("/RemoveCustomEvent", {R"({"code":0})"});
  Tap(*browser->SelfCreateEventButton);
  // Rows 1 and 2 are there and 3 is being fetched. It is an assertion because the next line uses
  // the first row.
  ASSERT_TRUE(StepUntil([this] { return Rows().size() == 2; }));
  Tap(*Rows()[0]->DeleteButton);
  Tap(*DialogServices::Instance().TipSelectPanelUI->YesButton);
  ASSERT_TRUE(StepUntil([this] { return Rows().size() == 1; }));
  Settle();
  EXPECT_EQ(Page(), "2-4");
  EXPECT_THAT(Client().SelfCreateCustomEvents, ElementsAre(2, 3, 4));
}

TEST_F(LevelBrowserTest, SlowAnswersNeitherOverlapNorLeaveAnythingStuck) {
  server.Hold();
  browser->Load();
  // This tap comes while the first list is being fetched and has no effect: the server's list is
  // what shows in the end.
  Tap(*browser->SaveEventButton);
  server.Release();
  Settle();
  EXPECT_EQ(Page(), "1-10>");

  server.Hold();
  Tap(*browser->NextButton);
  // The second tap on the same button sends no request. The one on the bookmarks does count, and
  // as there are none, the page ends up empty.
  Tap(*browser->NextButton);
  Tap(*browser->SaveEventButton);
  server.Release();
  Settle();
  Snapshot("browser_no_bookmarks");
  EXPECT_EQ(Page(), "");
  // These are the login, the first list and one further page.
  EXPECT_EQ(server.Requests().size(), 3U);

  // The browser is hidden in mid-request, as by a logout.
  PageAfter(*browser->WebCreateEventButton);
  server.Hold();
  Tap(*Rows()[0]->LikeButton);
  EXPECT_TRUE(IsMasked());
  // Pressed directly and not tapped, since the mask is up at this moment.
  browser->WebCreateEventButton->Press();
  // Hiding the browser must take the mask down at once, although the answer is still held back. A
  // mask left up would block the game.
  browser->GetNode().SetActive(false);
  EXPECT_FALSE(IsMasked());
  server.Release();
  browser->GetNode().SetActive(true);
  browser->Load();
  Settle();
  EXPECT_EQ(Page(), "1-10>");

  // And the game is quit under the mask.
  server.Hold();
  Tap(*Rows()[0]->PlayButton);
  EXPECT_TRUE(IsMasked());
  Restart();
}

TEST_F(LevelBrowserTest, ABookmarkThatIsGoneMakesRoomForTheNext) {
  // The server does not know 99. Its place on the first page goes to the next bookmark, so that
  // page still has ten rows, and 99 is dropped from the save.
  Save().SaveCustomEvents = {1, 99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(PageAfter(*browser->SaveEventButton), "1-10>");
  EXPECT_EQ(PageAfter(*browser->NextButton), "<11-12");
  // Removing a bookmark leaves its row in place with the button now offering to add it, so the
  // page does not shift under the player's finger.
  EXPECT_EQ(PageAfter(*Rows()[0]->SaveButton), "<11-12");
  EXPECT_EQ(Rows()[0]->SaveText->GetText(), "添加收藏");
  EXPECT_THAT(Save().SaveCustomEvents, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12));
}

TEST_F(LevelBrowserTest, AnEmptyLevelIsNotSavedAndTenAreTheMost) {
  PageAfter(*browser->SelfCreateEventButton);
  Snapshot("browser_none_own");
  Tap(*browser->CreateButton);
  EXPECT_EQ(PageAfter(*browser->BackButton), "");
  EXPECT_THAT(TakeTips(), ElementsAre("作战没有任何事件,保存失败!"));
  EXPECT_FALSE(browser->CustomEventEditorPanelUI->IsRunning());

  // One of the ten is gone, so nine rows show, yet no further level can be created.
  Client().SelfCreateCustomEvents = {99, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(PageAfter(*browser->SelfCreateEventButton), "2-10");
  Snapshot("browser_own");
  EXPECT_TRUE(Rows()[0]->EditorButton->IsInteractable() && Rows()[0]->DeleteButton->GetNode().IsActive());
  EXPECT_FALSE(browser->CreateButton->IsInteractable());
}

}  // namespace
