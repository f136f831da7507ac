/*
 * Drives the set-up screen by its own controls and checks what it shows against the life behind
 * it. The helpers boot the game, edit the save and then enter, so the talents a player owns are
 * settled before the offer is made. Clicks on the character, talent and dice controls change the
 * transfer object, which Life() returns and the assertions read back. Later tests follow the
 * choice into fight records and through the start button into play.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/screen.h"
#include "game/game.h"
#include "game/life.h"
#include "levels/model/custom_event_data.h"
#include "screens/collections/talent_tile.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/fight_records.h"
#include "screens/setup/set_panel.h"
#include "screens/setup/talent_picker.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Talents of the shipped table, with what they give. The first two exclude each other.
constexpr int ThickSkin = 301;  // Social confidence 6.
constexpr int Shy = 307;        // Mood 12, social confidence -6.
constexpr int PlayDumb = 302;   // Mood 5.
constexpr int Eater = 303;      // Mood 6.
constexpr int NestEgg = 305;    // Wealth 14.

// Identity ids. The graduate stands first in the ring and the other two last, so one step left
// from 1 gives 8 and a further step gives 7.
constexpr int Graduate = 1;
constexpr int EldestSon = 7;
constexpr int EldestSister = 8;

class SetUpTest : public GameTest {
 protected:
  static SetPanelUI& Panel() { return *UI().setPanel; }
  static CharacterPicker& Character() { return *Panel().character; }
  static TalentPicker& Talents() { return *Panel().talents; }
  static ITransfer& Life() { return *UI().transfer; }
  static bool IsShown(const Component& control) { return control.GetNode().IsActiveInHierarchy(); }

  void EnterOwning(std::vector<int> talents) {
    Boot();
    Save().NaturalGiftIds = std::move(talents);
    Enter();
  }

  // With everything unlocked and owned.
  void EnterAsVeteran() {
    // The save and the tables are needed before EnterOwning runs, which boots again; the values
    // set here have to outlast that second call.
    Boot();
    Save().GameCount = 9;
    Save().SteamTipped = true;
    std::vector<int> all;
    for (const auto& [id, talent] : Controller().Tables().NaturalGiftDataDic) all.push_back(id);
    EnterOwning(all);
  }

  // Clicks in the order given, which matters because full slots drop the oldest choice; an id
  // given twice in a row ends in the state it began with, but may change its age. A missing id
  // ends this helper only: the failure is recorded and the test goes on.
  static void Toggle(std::initializer_list<int> ids) {
    for (const int id : ids) {
      const auto idOf = [](const auto& tile) { return TalentTile::TalentOf(*tile).NaturalGiftStruct.ID; };
      const auto tile = std::ranges::find(Talents().Offer(), id, idOf);
      ASSERT_NE(tile, Talents().Offer().end()) << id;
      Click(**tile);
    }
  }

  static std::vector<std::string> Totals() {
    return {Talents().SetPanel_SheNiuValueText->GetText(), Talents().SetPanel_XinQingValueText->GetText(),
            Talents().SetPanel_CaiFuValueText->GetText()};
  }

  static std::pair<int, int> Who() {
    return {Life().GetProperty(RunningData::PlayerIdentity), Life().GetProperty(RunningData::Sex)};
  }
};

TEST_F(SetUpTest, EveryTalentsDescriptionWrapsWellOnTheCard) {
  Enter();
  Text& explanation = *Talents().ExplanText;
  for (const auto& [id, talent] : Controller().Tables().NaturalGiftDataDic) {
    explanation.SetText(talent.NaturalGiftStruct.LockedExplan);
    EXPECT_TRUE(WrapsWell(explanation)) << id;
  }
  // The loop ends on whichever talent the table yields last; a fixed text keeps the picture the
  // same when talents are added.
  explanation.SetText(Controller().Tables().NaturalGiftDataDic.at(ThickSkin).NaturalGiftStruct.LockedExplan);
  Step();
  Snapshot("set_explanation");
}

TEST_F(SetUpTest, TheArrowsGoRoundAndAnIdentityDecidesWhichSexesThereAre) {
  Enter();
  Snapshot("set_first");
  EXPECT_FALSE(IsShown(*Panel().SetPanel_EventListButton));
  EXPECT_FALSE(IsShown(*Panel().SetPanel_SelfSelectButton));
  EXPECT_FALSE(IsShown(*Talents().SetPanel_AddNaturalGiftButton));
  Character().UpdateTargetIndexIdentity(0);
  Click(*Character().SetPanel_ManButton);

  // Left of index 0 wraps round to the last identity, 8. That one allows only a woman, so the sex
  // changes by itself, and the life, the button and the picture have to agree.
  Click(*Character().SetPanel_IdentityLeftButton);
  EXPECT_EQ(Who(), std::pair(EldestSister, RunningData::Woman));
  EXPECT_TRUE(Shows("家中长姐"));
  EXPECT_FALSE(IsShown(*Character().SetPanel_ManButton));
  EXPECT_TRUE(Character().SetPanel_WomanButton->State());
  EXPECT_EQ(Character().Avatar->GetSprite(), Character().WomanAvatar);

  Click(*Character().SetPanel_IdentityLeftButton);
  EXPECT_EQ(Who(), std::pair(EldestSon, RunningData::Man));
  Click(*Character().SetPanel_IdentityRightButton);
  Click(*Character().SetPanel_IdentityRightButton);
  EXPECT_EQ(Who(), std::pair(Graduate, RunningData::Woman));
  EXPECT_TRUE(IsShown(*Character().SetPanel_ManButton));

  Click(*Character().SetPanel_IdentityRightButton);
  const auto chosen = Who();
  UI().InitGame(UI().transfer.get());
  EXPECT_EQ(Who(), chosen);
}

TEST_F(SetUpTest, FullSlotsDropTheOldestChoiceUnlessARivalMakesRoom) {
  EnterOwning({ThickSkin, Shy, PlayDumb, Eater, NestEgg});
  EXPECT_FALSE(IsShown(*Talents().SetPanel_ChangeNaturalGiftButton));  // There is nothing else to offer.

  Toggle({NestEgg, ThickSkin});
  EXPECT_EQ(Talents().SetPanel_CanSelectNaturalGiftCount->GetText(), "1");
  // PlayDumb fills the third slot. Shy then takes the place of its rival ThickSkin, so NestEgg
  // stays although it is the oldest. The totals follow: confidence -6, mood 5 + 12 = 17, wealth
  // 14.
  Toggle({PlayDumb, Shy});
  EXPECT_THAT(Life().NaturalGifts(), UnorderedElementsAre(NestEgg, PlayDumb, Shy));
  EXPECT_THAT(Totals(), ElementsAre("-6", "17", "14"));

  Toggle({Eater});
  EXPECT_THAT(Life().NaturalGifts(), UnorderedElementsAre(PlayDumb, Shy, Eater));
  // By age the choices are PlayDumb, Shy, Eater. Two clicks move PlayDumb to the end, which leaves
  // Shy the oldest, and NestEgg pushes it out.
  Toggle({PlayDumb, PlayDumb, NestEgg});  // Taken again, it is no longer the oldest.
  EXPECT_THAT(Life().NaturalGifts(), UnorderedElementsAre(Eater, PlayDumb, NestEgg));
  EXPECT_EQ(std::ranges::count_if(Talents().Offer(), [](const auto& tile) { return tile->State(); }), 3);
}

TEST_F(SetUpTest, ARivalThatMakesWayIsNamedWithTheReason) {
  EnterOwning({ThickSkin, Shy, PlayDumb, Eater, NestEgg});
  Toggle({ThickSkin, PlayDumb});
  EXPECT_FALSE(Shows("不能同时带"));
  Toggle({Shy});
  StepSeconds(0.5F);
  Snapshot("set_rival_tip");
  EXPECT_TRUE(Shows("“厚脸皮”和“社恐”不能同时带，\n已放下“厚脸皮”"));
  EXPECT_THAT(Life().NaturalGifts(), UnorderedElementsAre(PlayDumb, Shy));
  Toggle({Eater});  // A free slot takes it without a word.
  // The earlier tip is still among the texts, so its copies are counted: one means that Eater
  // added none.
  EXPECT_EQ(std::ranges::count(Texts(), "“厚脸皮”和“社恐”不能同时带，\n已放下“厚脸皮”"), 1);
}

// Rolls thirty times and gathers what comes up. Three of five talents make 10 sets, 3 of which
// hold both rivals, so 7 are left to draw from; more than 3 different results show that the dice
// vary.
TEST_F(SetUpTest, TheDiceFillTheSlotsWithoutRivals) {
  EnterOwning({ThickSkin, Shy, PlayDumb, Eater, NestEgg});
  std::set<std::vector<int>> picks;
  std::set<std::pair<int, int>> characters;
  for (int roll = 0; roll < 30; ++roll) {
    Click(*Panel().SetPanel_RandomButton);
    EXPECT_THAT(Life().NaturalGifts(), SizeIs(3));
    EXPECT_THAT(Life().NaturalGifts(), Not(IsSupersetOf({ThickSkin, Shy})));
    EXPECT_FALSE(Shows("不能同时带")) << "the player chose none of them";
    EXPECT_EQ(Character().SetPanel_WomanButton->State(), Who().second == RunningData::Woman);
    picks.insert(Life().NaturalGifts());
    characters.insert(Who());
  }
  EXPECT_GT(picks.size(), 3U);
  EXPECT_GT(characters.size(), 3U);
}

TEST_F(SetUpTest, NewOffersAreFreeTwiceAndThenCostAnAd) {
  EnterAsVeteran();
  // Two rounds use up the free offers, and the ad tip has to stay off before both. A tile is
  // clicked first so that the new offer has a choice to clear.
  for (const std::string left : {"1/2", "0/2"}) {
    EXPECT_FALSE(Talents().SetPanel_ChangeNaturalGiftAdTip->IsEnabled());
    const std::vector<int> before = Life().FilteredNaturalGifts();
    Click(*Talents().Offer().front());
    Press("换一批");
    EXPECT_EQ(Talents().SetPanel_ChangeNaturalGiftCountText->GetText(), left);
    EXPECT_NE(Life().FilteredNaturalGifts(), before);
    EXPECT_THAT(Life().NaturalGifts(), IsEmpty());
  }

  Relaunch();  // Buys no more free ones.
  EXPECT_TRUE(Talents().SetPanel_ChangeNaturalGiftAdTip->IsEnabled());
  Snapshot("set_veteran");
  const std::vector<int> before = Life().FilteredNaturalGifts();
  Press("换一批");
  // The press alone changes nothing; the new offer waits until the ad has been watched.
  EXPECT_EQ(Life().FilteredNaturalGifts(), before);
  WatchAd();
  EXPECT_NE(Life().FilteredNaturalGifts(), before);
  EXPECT_EQ(Talents().SetPanel_NaturalGiftGroup->ChildCount(), 6);
}

TEST_F(SetUpTest, AnExtraSlotKeepsTheOfferAndTheChoiceAndLastsOneSetUp) {
  EnterAsVeteran();
  // Enough to pay at the gate, so this test goes through it with diamonds in place of an ad.
  Save().DiamondCount = 10;
  Click(*Panel().SetPanel_RandomButton);
  const std::vector<int> offer = Life().FilteredNaturalGifts(), chosen = Life().NaturalGifts();

  Press("多带一个");
  Click(*UI().adGate->LookAdUseDiamonTipUI->YesButton);
  Snapshot("set_eight");
  EXPECT_THAT(Talents().Offer(), SizeIs(8));
  EXPECT_THAT(Life().FilteredNaturalGifts(), IsSupersetOf(offer));
  EXPECT_EQ(Life().NaturalGifts(), chosen);
  EXPECT_FALSE(IsShown(*Talents().SetPanel_AddNaturalGiftButton));
  Click(*Panel().SetPanel_RandomButton);
  EXPECT_THAT(Life().NaturalGifts(), SizeIs(4));

  UI().InitGame(nullptr);
  EXPECT_THAT(Talents().Offer(), SizeIs(6));
  EXPECT_EQ(Talents().SetPanel_CanSelectNaturalGiftCount->GetText(), "3");
  EXPECT_TRUE(IsShown(*Talents().SetPanel_AddNaturalGiftButton));
}

TEST_F(SetUpTest, ARewardThatComesAfterTheStartLeavesTheLifeAlone) {
  EnterAsVeteran();
  Save().DiamondCount = 100;
  for (const char* caption : {"换一批", "多带一个"}) {
    SCOPED_TRACE(caption);
    UI().InitGame(nullptr);
    // Marks the free offers as used up; otherwise the first caption would bring a new offer
    // without opening the gate.
    Save().CurrentFreeUpdateTagCount = Controller().Config().FreeUpdateTagCount;
    Click(*Panel().SetPanel_RandomButton);
    const std::vector<int> offer = Life().FilteredNaturalGifts(), chosen = Life().NaturalGifts();
    Press(caption);
    // Puts the life into play while the gate is still open. Confirming afterwards must change
    // neither the offer nor the choice of a life that has begun.
    Life().GameState = ITransfer::GameStateType::Play;
    Click(*UI().adGate->LookAdUseDiamonTipUI->YesButton);
    EXPECT_EQ(Life().FilteredNaturalGifts(), offer);
    EXPECT_EQ(Life().NaturalGifts(), chosen);
  }
}

TEST_F(SetUpTest, AnIdentityThatTheTableLacksAllowsBothSexes) {
  Enter();
  // Key 3 of the condition sets the identity. The id 999 is kept as it is, with no table row to
  // rule out either sex.
  const EventData event(EventStruct{.ID = "e", .TriggerParamData = "[3]=999"});
  UI().InitGame_EventFight(event);
  EXPECT_EQ(Who().first, 999);
  EXPECT_TRUE(IsShown(*Character().SetPanel_ManButton) && IsShown(*Character().SetPanel_WomanButton));
}

TEST_F(SetUpTest, StartingWithoutTalentsAsksFirst) {
  Enter();
  Press("开始过年");
  StepSeconds(0.3F);
  Snapshot("set_no_talent");
  Press("回去挑挑");
  EXPECT_TRUE(UI().SetPanelObj->IsActive());
  Press("开始过年");
  Press("就这样开始");
  EXPECT_FALSE(UI().SetPanelObj->IsActive());
  EXPECT_TRUE(UI().GamePanelObj->IsActive());
}

TEST_F(SetUpTest, APlayerWhoOwnsNoTalentStartsAtOnce) {
  // With nothing to choose there is nothing to ask: the counter is hidden and one press starts the
  // game.
  EnterOwning({});
  EXPECT_FALSE(IsShown(*Talents().SetPanel_CanSelectNaturalGiftCount));
  Press("开始过年");
  EXPECT_TRUE(UI().GamePanelObj->IsActive());
}

TEST_F(SetUpTest, AChallengeRecordTakesRelativeAndPlaceFromTheCondition) {
  Enter();
  Click(*Talents().Offer().front());
  // A condition, the relative it gives and the places that may be drawn, 0 for home and 1 for
  // away. An empty condition leaves the relative at 0 and both places open. Where | parts two
  // alternatives the first is taken: 201 away, not 202 at home.
  struct Case {
    std::string condition;
    int relative;
    std::set<int> places;
  };
  // 201 is met at home and away, 205 only away, 206 only at home; there is no 999.
  for (const auto& [condition, relative, places] : std::vector<Case>{{"", 0, {0, 1}},
                                                                     {"[8]=201", 201, {0, 1}},
                                                                     {"[8]=201,[9]=1|[8]=202,[9]=0", 201, {1}},
                                                                     {"[8]=205", 205, {1}},
                                                                     {"[8]=206", 206, {0}},
                                                                     {"[8]=999", 999, {0}}}) {
    SCOPED_TRACE(condition);
    const EventData event(EventStruct{.ID = "e", .TriggerParamData = condition});
    std::set<int> drawn;
    // The place is drawn afresh on each call. If both are equally likely, twenty draws miss one of
    // them about once in 500,000 runs.
    for (int draw = 0; draw < 20; ++draw)
      drawn.insert(FightRecords::ForChallenge(event, Life()).FightDatas.at(0).HomeAndAway);
    EXPECT_EQ(drawn, places);
    const FileData::FightRecord record = FightRecords::ForChallenge(event, Life());
    EXPECT_EQ(record.RelativeIdentity, relative);
    EXPECT_EQ(record.EndRound, 1);
    EXPECT_EQ(record.NaturalGifts, Life().NaturalGifts());
    EXPECT_THAT(record.FightDatas[0].EventDataIds, ElementsAre("e"));
  }
}

TEST_F(SetUpTest, ALevelFixesTheCharacterAndBringsItsOwnEvents) {
  EnterAsVeteran();
  // The name is long and carries markup, which the picture shows. Event b is reached through the
  // Next of a, so the record below lists a alone as its event but carries the data of both.
  const FileData::CustomEventData level{
      .ID = 42,
      .EventName = "<b>一个名字特别特别长的自制关卡</b>",
      .EventJson = R"({"RelativeIdentities":203,"EventStructs":[{"ID":"a","Question":"1自己写的问题",)"
                   R"("UpdateParamData":"好;不好","Next":"b"},{"ID":"b","Question":"1再问","UpdateParamData":"行"}]})"};
  UI().InitGame_CustomFight(level);
  Click(*Talents().Offer().front());
  Snapshot("set_level");
  EXPECT_EQ(UI().UIState(), UIStateType::CustomFightSet);
  EXPECT_EQ(Who(), std::pair(Graduate, RunningData::Man));
  EXPECT_FALSE(IsShown(*Character().SetPanel_IdentityText));
  EXPECT_FALSE(IsShown(*Panel().SetPanel_RandomButton));

  const FileData::FightRecord record = FightRecords::ForLevel(level, Life()).value();
  EXPECT_EQ(record.CustomEvent, 42);
  EXPECT_EQ(record.RelativeIdentity, 203);
  EXPECT_THAT(record.FightDatas.at(0).EventDataIds, ElementsAre("a"));
  EXPECT_THAT(record.FightDatas.at(0).CustomEventDatas, SizeIs(2));
  Press("开始过年");
  Pick("好");
  // The 1 that opens the question in the JSON is not part of the line in the chat.
  EXPECT_THAT(ChatLines(), testing::Contains("自己写的问题"));
}

TEST_F(SetUpTest, AnUnreadableLevelLeadsBackToTheSetUpWithATip) {
  Enter();
  // Empty text, broken JSON, and sound JSON without events: a level that parses is still refused
  // if it has nothing to play.
  for (const char* text : {"", "{broken", R"({"RelativeIdentities":201,"EventStructs":[]})"}) {
    SCOPED_TRACE(text);
    UI().InitGame_CustomFight({.ID = 1, .EventName = "坏关卡", .EventJson = text});
    Click(*Talents().Offer().front());
    Press("开始过年");
    EXPECT_EQ(UI().UIState(), UIStateType::Set);
    EXPECT_FALSE(UI().GamePanelObj->IsActive());
    EXPECT_TRUE(IsShown(*Character().SetPanel_IdentityText));
    EXPECT_TRUE(Shows("无法读取"));
    // Lets time pass so that the next round has to show a tip of its own.
    StepSeconds(4);
  }
}

TEST_F(SetUpTest, TheFullestSetUpFitsEveryWindow) {
  UseConfig({{"InitNaturalGiftFilter", "8"}});
  EnterAsVeteran();
  const EventData event(EventStruct{.ID = "e", .Name = "小本本的第一页"});
  UI().InitGame_EventFight(event);
  Step();
  Click(*Talents().Offer().back());
  // The pictures are named by width alone, so the three widths have to differ.
  for (const auto& [width, height] : {std::pair(720, 1280), {1280, 720}, {540, 1200}}) {
    Screen::Instance().Resize(width, height);
    Step(2);
    Snapshot(fmt::format("set_full_{}", width));
    // World y grows upwards: the title's top may not rise above the bar's lower edge, and the
    // start button has to end above the bottom of the screen.
    const float barBottom = Panel().SetPanel_EventReturnButton->GetNode().Parent()->WorldBounds().Min().y;
    EXPECT_LE(Panel().EventTitleObj->WorldBounds().Max().y, barBottom);
    EXPECT_GT(Panel().SetPanel_StartGameButton->GetNode().WorldBounds().Min().y, UI().GetNode().WorldBounds().Min().y);
  }
}

}  // namespace
