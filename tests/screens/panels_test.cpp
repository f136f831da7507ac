// The panels that open from the set panel: both collections, the award centre and the store notice.

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "framework/badges/auto_red_pointer.h"
#include "framework/scene/transform_tools.h"
#include "framework/tools/string_tools.h"
#include "game/game.h"
#include "game/life.h"
#include "kit/controls/frames.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/awards/award_box.h"
#include "screens/awards/day_first_share_award_panel.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/awards/root_award_panel.h"
#include "screens/awards/steam_tip.h"
#include "screens/collections/event_item.h"
#include "screens/collections/event_list.h"
#include "screens/collections/natural_gift_panel.h"
#include "screens/main/panel_navigation.h"
#include "screens/main/top_panel.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/set_panel.h"
#include "support/http_server.h"
#include "support/keyboard.h"
#include "ui_anim/text/rich_text.h"
#include "ui_anim/text/type_writer_text.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

constexpr const char* StoreUrl = "https://store.example/teatable";

// Takes the parents into account: a control in a closed panel is not shown, even if its own node
// is switched on.
bool IsShown(const Component& control) { return control.GetNode().IsActiveInHierarchy(); }

class PanelsTest : public GameTest {
 protected:
  static PanelNavigation& Panels() { return *UI().navigation; }
  static SetPanelUI& Set() { return *UI().setPanel; }

  // Also at a wide and a tall window.
  void Snapshots(const std::string& name) {
    // The usual size comes last, so the test goes on in the window it began with. The width goes
    // into the name, as in "talents_1280".
    for (const auto& [width, height] : {std::pair(1280, 720), {540, 1200}, {720, 1280}}) {
      Screen::Instance().Resize(width, height);
      Step(2);
      Snapshot(fmt::format("{}_{}", name, width));
    }
  }

  // Whether the tips on the screen, of which there is one at least, leave the title of every box in sight; at a wide,
  // a tall and the usual window.
  testing::AssertionResult TipsLeaveTheTitlesInSight(const std::string& name) {
    for (const auto& [width, height] : {std::pair(1280, 720), {540, 1200}, {720, 1280}}) {
      Screen::Instance().Resize(width, height);
      Step(2);
      Snapshot(fmt::format("{}_{}", name, width));
      std::vector<Rect> titles, tips;
      for (const Node* root : Scene::Instance().Roots()) {
        // The search also brings up ribbons in closed boxes, so those out of sight are left out
        // before their bounds count.
        for (const kit::TitleRibbon* ribbon : root->GetAllInChildren<kit::TitleRibbon>()) {
          if (ribbon->GetNode().IsActiveInHierarchy()) titles.push_back(ribbon->GetNode().WorldBounds());
        }
      }
      // Tips stand beside their template under one parent, and those not active are passed over.
      for (const Node* tip : DialogServices::Instance().TipTemplate->Parent()->Children()) {
        if (tip->IsActive()) tips.push_back(tip->WorldBounds());
      }
      // With no tip on the screen nothing could overlap and the check would prove nothing, so this
      // counts as a failure.
      if (tips.empty()) return testing::AssertionFailure() << "no tip at " << width;
      for (const Rect& tip : tips) {
        for (const Rect& title : titles) {
          if (tip.Overlaps(title)) return testing::AssertionFailure() << "a tip covers a title at " << width;
        }
      }
    }
    return testing::AssertionSuccess();
  }
};

class TalentCollectionTest : public PanelsTest {
 protected:
  static NaturalGiftPanelUI& Collection() { return *Panels().NaturalGiftPanelUI; }
  static Button& Door() { return *UI().topPanel->TopPanel_NaturalGiftButton; }

  // The dot needs both its image enabled and its own node active. Parents are not asked, so a
  // badge can be read while its panel is out of sight.
  static bool HasBadge(const Component& control) {
    const Image* dot = control.GetNode().Get<AutoRedPointerButton>()->RedPointerImage();
    return dot->IsEnabled() && dot->GetNode().IsActive();
  }

  // The description, without the breaks and spaces that the typewriter adds or changes.
  static std::string Look(int talentId) {
    // The tile may lie outside the visible part of the list, so it is brought into view before the
    // click.
    ScrollIntoView(Collection().TileOf(talentId).GetNode());
    Click(Collection().TileOf(talentId));
    return Corvane::Tools::StringTools::Replace(Collection().UnlockTipText->GetText(), "\u00A0", " ");
  }
};

TEST_F(TalentCollectionTest, DescribesOwnedAndLockedTalents) {
  // 302 comes first by Order, so it is the one selected when the panel opens. Its condition is not
  // met, which makes it locked, while 301 has none and counts as unlocked: 1 of 2.
  UseTables({{"NaturalGift", R"([
      {"ID": 301, "Name": "甲", "Order": 2, "LockedExplan": "平平无奇"},
      {"ID": 302, "Name": "乙", "Order": 1, "LockedExplan": "很难得", "UnlockCondition": "[13]>9",
       "NaturalGiftType": 3, "UpdateParamData": "[4]+2,[6]-3,[5]+1"}])"}});
  Enter();
  Click(Door());
  EXPECT_EQ(UI().UIState(), UIStateType::NaturalGiftPanel);
  EXPECT_TRUE(Shows("解锁:1/2"));
  EXPECT_TRUE(Collection().TileOf(302).State());
  EXPECT_EQ(Collection().TileOf(302).ColorGraphics[0]->GetColor(), theme::Locked);
  EXPECT_EQ(Collection().TileOf(301).ColorGraphics[0]->GetColor(), Color::Rgb(0x001AAD));

  // The effects come in the reverse of the table's order: [5]+1, then [6]-3, then [4]+2. Each is
  // followed by a space, the last one too.
  EXPECT_EQ(Look(302), "很难得\r\n社牛值+1 财富值-3 心情值+2 ");
  EXPECT_EQ(Look(301), "已解锁，平平无奇");
  // Looking at 301 moved the selection, as one tile at a time is selected.
  EXPECT_FALSE(Collection().TileOf(302).State());
  Click(*Collection().BackButton);
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
}

TEST_F(TalentCollectionTest, BadgesLastUntilTheTalentIsLookedAtOrThePanelClosed) {
  Enter();
  EXPECT_FALSE(HasBadge(Door()));
  for (const int id : {311, 312, 325}) {
    // The talent is owned through this list and gets its badge through the next call, so a test
    // has to do both.
    Save().NaturalGiftIds.push_back(id);
    Controller().AddNaturalGiftRedPoint(id);
  }
  EXPECT_TRUE(HasBadge(Door()));
  // Saved by hand so that the badges are still there after the relaunch.
  Controller().Save();

  Relaunch();
  Step();
  EXPECT_TRUE(HasBadge(Door()));
  Snapshot("talent_badge");
  Click(Door());
  // 302 was not among the three added, so its tile has no badge even though the panel's button has
  // one.
  EXPECT_FALSE(HasBadge(Collection().TileOf(302)));
  EXPECT_TRUE(HasBadge(Collection().TileOf(325)));
  Snapshots("talents");
  Look(325);
  Snapshot("talents_longest");
  // Looking at a talent clears its own badge alone. The button keeps its badge for as long as
  // another one, here 311, is left.
  EXPECT_FALSE(HasBadge(Collection().TileOf(325)));
  EXPECT_TRUE(HasBadge(Collection().TileOf(311)));
  EXPECT_TRUE(HasBadge(Door()));

  Click(*Collection().BackButton);
  // Closing clears the rest, although 311 was never looked at, and the relaunch shows that the
  // empty list was saved.
  EXPECT_FALSE(HasBadge(Door()));
  Relaunch();
  EXPECT_THAT(Save().NaturalGiftIds_RedPoint, IsEmpty());
}

class ChallengeTest : public PanelsTest {
 protected:
  static EventListUI& List() { return *Panels().SetPanel_EventListUI; }
  static EventItemUI& RowAt(int index) { return *List().Content->Child(index).Get<EventItemUI>(); }

  // Boots first, as there is no save to fill before that, and fills it before Enter goes on to the
  // set panel.
  void EnterHavingPassed(const std::vector<std::string>& eventIds) {
    Boot();
    Save().GameCount = 1;
    // After a first life the store notice would open on entering and lie over the button clicked
    // below.
    Save().SteamTipped = true;
    for (const std::string& id : eventIds) Save().PassEvent(id);
    Enter();
    Click(*Set().SetPanel_EventListButton);
  }

  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (int row = 0; row < List().Content->ChildCount(); ++row) titles.push_back(RowAt(row).EventNameText->GetText());
    return titles;
  }
};

TEST_F(ChallengeTest, ListsTopEventsInOrderAndHidesThoseNotYetFound) {
  // With one game played, [13]>0 holds and [13]>1 does not. So 戊 shows its name without having
  // been passed, and 己 hides its name although it was passed. 丁 was passed too, but its FindType
  // keeps it off the list.
  UseTables({{"Event", R"([
      {"ID": "any", "Name": "甲", "PriorityLevel": 1, "Order": 2},
      {"ID": "sister", "Name": "乙", "PriorityLevel": 1, "Order": 2, "TriggerParamData": "[3]=8,[2]=1"},
      {"ID": "met", "Name": "丙", "PriorityLevel": 1, "Order": 1, "UpdateParamData": "a;b;c", "Next": "x;y;z"},
      {"ID": "unlisted", "Name": "丁", "PriorityLevel": 1, "FindType": 2},
      {"ID": "earned", "Name": "戊", "PriorityLevel": 1, "Order": 3, "ListSpecialParam": "[13]>0"},
      {"ID": "ahead", "Name": "己", "PriorityLevel": 1, "Order": 4, "ListSpecialParam": "[13]>1",
       "TriggerParamData": "[2]=0"}])"},
             {"EventContent", R"([{"ID": "x"}, {"ID": "y"}, {"ID": "z"}])"}});
  EnterHavingPassed({"met", "unlisted", "ahead"});
  Click(*List().BackButton);
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
  Click(*Set().SetPanel_EventListButton);  // Loading again doubles nothing.

  // 甲 and 乙 share Order 2 and stay as the table has them. A hidden name gives way to the identity
  // and sex that the event asks for. The backslashes keep the question marks and the bracket from
  // being read as a trigraph.
  EXPECT_THAT(Titles(),
              ElementsAre("丙", "?\?\?(任何身份,任何性别)", "?\?\?(家中长姐身份,女性)", "戊", "?\?\?(任何身份,男性)"));
  // 丙 has four parts and the other four rows one each, which makes 8. The two reached are the
  // first part of 丙 and the hidden 己; 丁 counts nowhere.
  EXPECT_TRUE(Shows("达成:2/8"));
  EXPECT_FALSE(IsShown(*RowAt(1).GoButton));
  // 己 was passed, but while its name is hidden its bar stays empty.
  EXPECT_EQ(RowAt(4).ProgressValueImage->FillAmount(), 0);
  EXPECT_THAT(RowAt(0).ProgressValueImage->FillAmount(), FloatEq(0.25F));
  std::vector<float> dividers;
  // The dividers stand at the inner borders of the four parts, as fractions of the bar's width.
  // Spare ones are inactive and left out.
  for (const Node* child : RowAt(0).ProgressValueImage->GetNode().Children()) {
    if (child->IsActive()) dividers.push_back(child->AnchorMin().x);
  }
  EXPECT_THAT(dividers, ElementsAre(0.25F, 0.5F, 0.75F));
}

TEST_F(ChallengeTest, AChallengeIsSetUpFromTheListAndPlaysItsOneEvent) {
  EnterHavingPassed({"dagu_photos", "sanyi_artist"});
  Snapshots("challenges");
  const std::vector<std::string> titles = Titles();
  // Looks the row up by its title, so the test does not depend on where the table's order puts it.
  Button& go = *RowAt(static_cast<int>(std::ranges::find(titles, "顺手画一张") - titles.begin())).GoButton;
  ScrollIntoView(go.GetNode());
  Click(go);
  Snapshot("set_challenge");
  EXPECT_EQ(UI().UIState(), UIStateType::EventFightSet);
  const CharacterPicker& character = *Set().character;
  EXPECT_EQ(character.SetPanel_IdentityText->GetText(), "自由插画师");
  // The challenge fixes the identity, so the arrows for changing it are hidden. Going back to the
  // list must bring them out again.
  EXPECT_FALSE(IsShown(*character.SetPanel_IdentityLeftButton));

  Click(*Set().SetPanel_EventReturnButton);
  EXPECT_EQ(UI().UIState(), UIStateType::EventList);
  EXPECT_TRUE(IsShown(*character.SetPanel_IdentityLeftButton));
  Click(go);  // The list is as it was left, so the row is still in view.

  StartLife();
  PlayToResult();
  EXPECT_EQ(UI().transfer->GetProperty(RunningData::RelativeIdentity), 203);
  EXPECT_EQ(Save().GetEventPlayCount("sanyi_artist"), 1);
  // Having been passed is kept apart from having been played: this event was marked as passed at
  // the start and was not played.
  EXPECT_EQ(Save().GetEventPlayCount("dagu_photos"), 0);
  // The one game set at the start and this one. The challenge does not count as a random game.
  EXPECT_EQ(Save().GameCount, 2);
  EXPECT_EQ(Save().GameRundomCount, 0);
}

TEST_F(ChallengeTest, AChallengeForOneSexShowsOnlyThatOne) {
  Enter();
  // "[2]=1" asks for a woman, as the list's titles show. The event is made here and stands in no
  // table.
  const EventData event(EventStruct{.ID = "e", .TriggerParamData = "[2]=1"});
  UI().InitGame_EventFight(event);
  const CharacterPicker& character = *Set().character;
  // Changing the identity sets the character up anew, and the limit to one sex has to outlast
  // that.
  Click(*character.SetPanel_IdentityRightButton);
  EXPECT_FALSE(IsShown(*character.SetPanel_ManButton));
  EXPECT_TRUE(character.SetPanel_WomanButton->State());
}

class AwardCentreTest : public PanelsTest {
 protected:
  static DayFirstShareAwardPanelUI& Centre() { return *Panels().SetPanel_DayFirstShareAwardPanelUI; }
  static InputField& CodeField() { return *Centre().RedemptionCodePanel->RedemptionCodeInputField; }
  static std::string Balance() { return Centre().CurrentDiamondCountText->GetText(); }

  // An open panel is closed first, so that it takes in the save and the date afresh as it opens.
  static void Open() {
    if (IsShown(Centre())) Click(*Centre().BackButton);
    Click(*Set().SetPanel_DayFirstShareAwardButton);
  }

  // Moves the calendar alone; no game time passes, so nothing on the screen runs on.
  static void LetADayPass() { WallClock::Set(WallClock::Now() + std::chrono::days(1)); }

  // `composed`: still in the input method when the button is pressed.
  void Redeem(const std::string& code, bool composed = false) {
    // Also puts the cursor into the field, which the composed case needs before the input method
    // can write there.
    TypeInto(CodeField(), composed ? "" : code);
    if (composed) Compose(code);
    Press("兑换");
    ASSERT_TRUE(StepUntil([] { return !Shows("查询中"); }));
  }

  // On the link, which is the right half of the line.
  static void ClickLink() {
    Engine::Current().Step(FrameSeconds);
    ClickAt(CenterOf(Centre().JumpLinkRichText->GetNode()) + Vec2(80, 0));
  }
};

TEST_F(AwardCentreTest, SharingEarnsATalentOnceAndDiamondsEveryDay) {
  Enter();
  Open();
  Snapshots("awards");
  EXPECT_EQ(UI().UIState(), UIStateType::DayFirstShareAward);
  EXPECT_TRUE(Shows("首次分享可获"));
  // The talent goes with the first share of all; the diamonds are there again each day.
  EXPECT_EQ(Centre().FirstShareAwardObj->Text(), "晒图达人");

  Click(*Centre().ShareButton);
  ASSERT_TRUE(StepUntil([] { return Save().ShareCount == 1; }));
  EXPECT_TRUE(TipsLeaveTheTitlesInSight("awards_share_tip"));
  EXPECT_THAT(Save().NaturalGiftIds, testing::Contains(322));
  EXPECT_EQ(Balance(), "20");
  EXPECT_TRUE(IsShown(*Centre().GetedEveryShareAwardText));
  EXPECT_FALSE(Shows("分享可获"));
  StepSeconds(4);
  Snapshot("awards_shared");

  // The next day offers the daily award again, but without the talent, which has been given.
  LetADayPass();
  Open();
  Snapshot("awards_daily");
  EXPECT_TRUE(Shows("每日分享可获"));
  EXPECT_TRUE(IsShown(*Centre().EveryShareAwardValueText));
  EXPECT_FALSE(IsShown(*Centre().FirstShareAwardObj));
  EXPECT_FALSE(IsShown(*Centre().GetedEveryShareAwardText));
}

TEST_F(AwardCentreTest, TellsOfTheNextWellFormedAdMilestone) {
  // The first six entries are passed over: a count of 0, a talent 0, a lone number, an unknown
  // talent, three fields, and a count that is no number. That leaves 5 and 10. If an entry at 4
  // were taken, 3 ads watched would show 1 to go and not 2.
  UseConfig({{"LookAdShowAwardParam", "0,301;4,0;4;4,999;4,301,1;x,301;5,301;10,302"}});
  Enter();
  for (const auto& [watched, tip, talent] :
       {std::tuple(3, "再看 2 次广告可获", "厚脸皮"), {5, "再看 5 次广告可获", "装傻充愣"}}) {
    Save().LookAdCount = watched;
    Open();
    EXPECT_TRUE(Shows(tip));
    EXPECT_EQ(Centre().AdAwardObj->Text(), talent);
  }
  Save().LookAdCount = 10;
  Open();
  // At 10 no milestone is left, so the panel and the line that sets it apart both go.
  EXPECT_FALSE(Centre().AdPanel->IsActive());
  EXPECT_FALSE(Centre().SplitObj_Ad->IsActive());
}

TEST_F(AwardCentreTest, AdsGiveDiamondsUpToTheDaysLimitAndCannotBeBoughtOff) {
  // 15 diamonds an ad, twice a day: two ads make 30 and leave 0.
  UseConfig({{"EveryLookAdGetDiamond", "15,2"}});
  Enter();
  Open();
  for (const std::string left : {"1", "0"}) {
    Click(*Centre().LookAdGetDiamondButton);
    // Before the second ad 15 diamonds are in hand, enough to pass one elsewhere, yet the ad must
    // come without that offer.
    WatchAd();
    EXPECT_EQ(Centre().LookAdGetDiamondNumbersText->GetText(), left);
  }
  Snapshot("awards_no_ads");
  EXPECT_EQ(Balance(), "30");
  // Ads watched for diamonds count towards the talent milestones as well.
  EXPECT_TRUE(Shows("再看 1 次广告可获"));

  Relaunch();
  Open();
  EXPECT_EQ(Balance(), "30");
  // The day's count is saved, so starting the game again gives no further ads; the next day does.
  EXPECT_FALSE(Centre().LookAdGetDiamondButton->IsInteractable());
  LetADayPass();
  Open();
  EXPECT_TRUE(Centre().LookAdGetDiamondButton->IsInteractable());
}

TEST_F(AwardCentreTest, AGiftCodeGivesItsAwardsOnceAndShowsThemInTurn) {
  Enter();
  Open();
  // Nothing has been typed yet, so the press must bring the hint and not start a query.
  Press("兑换");
  EXPECT_TRUE(Shows("请先输入礼包码"));
  EXPECT_FALSE(Shows("查询中"));
  StepSeconds(4);

  Redeem("DALIBAO");
  EXPECT_TRUE(Shows("66颗钻石"));
  StepSeconds(1);
  Snapshot("awards_gift");
  Press("好的");
  // The second award waits until the first box is closed, and only then comes the way back to the
  // panel.
  EXPECT_TRUE(Shows("3朵小红花"));
  Press("好的");
  EXPECT_EQ(UI().UIState(), UIStateType::DayFirstShareAward);
  EXPECT_EQ(Balance(), "66");

  // The code is still being composed when the button is pressed, and must be taken all the same.
  Redeem("JINLI", /*composed=*/true);
  EXPECT_THAT(ClosePopUps(), ElementsAre(UIStateType::SpecialNaturalGiftAward));

  // One code has been used already and the other does not exist; neither opens an award box.
  for (const char* refused : {"DALIBAO", "NOSUCHCODE"}) {
    Redeem(refused);
    EXPECT_EQ(UI().UIState(), UIStateType::DayFirstShareAward);
  }
  Open();
  EXPECT_EQ(CodeField().GetText(), "");
  Relaunch();
  EXPECT_EQ(Save().DiamondCount, 66);
  EXPECT_EQ(Save().RedFlowerCount, 3);
  // The talent that came with the second code still has its badge, as nobody has looked at it.
  EXPECT_THAT(Save().NaturalGiftIds_RedPoint, ElementsAre(330));
}

TEST_F(AwardCentreTest, TheDragonCodeKeepsItsWordsWholeAndClearOfTheEffects) {
  Enter();
  Open();
  Redeem("LONGMAJINGSHEN");
  ASSERT_TRUE(Shows("锣鼓声"));
  const Node& value = *Corvane::Tools::TransformTools::FindChildWithTag(&UI().awardBox->GetNode(), "getaward_value");
  EXPECT_TRUE(WrapsWell(*value.Get<Text>()));
  EXPECT_TRUE(EffectsKeepOffTheWords(UI().awardBox->GetNode(), 2.5F, "awards_dragon"));
}

TEST_F(AwardCentreTest, AGiftCodeThatReachesNoServerSaysSo) {
  settings.GiftCodeUrl = HttpServer::DeadUrl();
  Enter();
  Open();
  Redeem("DALIBAO");
  EXPECT_TRUE(Shows("礼包码兑换失败"));
  // The code stays in the field after a failure, so the player can try again without typing it
  // anew.
  EXPECT_EQ(CodeField().GetText(), "DALIBAO");
  EXPECT_EQ(Balance(), "0");
}

TEST_F(AwardCentreTest, TheStoreLinksOpenTheAddressOrSayThatThereIsNone) {
  for (const std::string url : {"", StoreUrl}) {
    settings.StoreUrl = url;
    // The address is read at the start, so each round needs a relaunch.
    Relaunch();
    Open();
    ClickLink();
    Click(*Centre().BackButton);
    Click(*Set().SetPanel_MsgButton);
    Click(*Panels().SteamTip->JumpButton);
    // Each round uses two links, the one in the award centre and the one on the notice, so the tip
    // is counted twice or not at all.
    EXPECT_EQ(std::ranges::count(Texts(), "还没有设置商店页面的地址"), url.empty() ? 2 : 0);
    if (url.empty()) {
      EXPECT_TRUE(TipsLeaveTheTitlesInSight("store_notice_tip"));
    }
  }
  EXPECT_THAT(openedUrls, ElementsAre(StoreUrl, StoreUrl));
}

TEST_F(PanelsTest, TheStoreNoticeComesAfterTheFirstLifeAndHoldsOnlyOnce) {
  Enter();
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
  Save().GameCount = 1;
  // Called without an event, as for an ordinary game. With one game played it brings up the
  // notice.
  UI().InitGame(nullptr);
  EXPECT_TRUE(Shows("等待3秒"));
  StepSeconds(2.5F);
  Snapshot("notice");
  // After 2.5 of 3 seconds half a second is left, and it is shown rounded up as 1.
  EXPECT_TRUE(Shows("等待1秒"));
  // Too early, so the click is ignored. The 0.6 seconds that follow bring the wait to 3.1, and
  // then the same click closes the notice.
  Click(*Panels().SteamTip->CloseRect);
  EXPECT_EQ(UI().UIState(), UIStateType::Msg);
  StepSeconds(0.6F);
  Click(*Panels().SteamTip->CloseRect);
  EXPECT_EQ(UI().UIState(), UIStateType::Set);

  Relaunch();
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
  // Opened by the player's own hand the notice has no countdown and closes at the first click.
  Click(*Set().SetPanel_MsgButton);
  EXPECT_FALSE(Shows("等待"));
  Click(*Panels().SteamTip->CloseRect);
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
}

TEST_F(PanelsTest, TheSideBarPanelClosesAsItOpens) {
  Enter();
  EXPECT_FALSE(IsShown(*Set().SetPanel_RootAwardButton));
  // The button is hidden in this game, so it is switched on to have something to click.
  Set().SetPanel_RootAwardButton->GetNode().SetActive(true);
  int closings = 0;
  // Subscribed before the click, because the panel opens and closes within it.
  Panels().SetPanel_RootAwardPanelUI->OnClose.Subscribe([&] { ++closings; });
  Click(*Set().SetPanel_RootAwardButton);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsShown(*Panels().SetPanel_RootAwardPanelUI));
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
}

}  // namespace
