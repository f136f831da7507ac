/*
 * Plays whole lives in the running game and checks what the player would see, what the save keeps
 * and what analytics records. A test first sets the configuration or tables it needs, then enters
 * the game, since the tables are in use from there on. A life starts from the set panel with
 * StartLife, or from a hand-made record with Play, which fixes the events and opening values.
 * Frames are then stepped until a line, a choice or the result card appears, and the checks read
 * the live panels, the current record and the save. These are shared by the whole game, so a
 * reference or value from one life must be copied before the next one starts.
 */
#include "game/life.h"

#include <gmock/gmock.h>

#include "data/language/multilingualism.h"
#include "engine/application/application.h"
#include "engine/core/time.h"
#include "engine/core/utf.h"
#include "engine/disk/files.h"
#include "engine/graphics/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/long_list.h"
#include "framework/json/json.h"
#include "kit/sound/sound_manager.h"
#include "levels/client/level_client.h"
#include "levels/model/custom_event_json_data.h"
#include "screens/awards/award_pop_ups.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/event_presenter.h"
#include "screens/life/chat/skip_button.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/life_run.h"
#include "screens/life/stage/red_flower.h"
#include "screens/life/stage/relative_template.h"
#include "screens/life/stage/stage.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/set_panel.h"

namespace {

using namespace engine;
using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using FightRecord = FileData::FightRecord;

// Ids of rows in the shipped tables: the relative 大姑, and the talent 反问大师, which choices ask for
// with the condition [310]=1.
constexpr int DaGu = 201, Retort = 310;

// The gauge opens at 3 and a red flower adds 2. In `lines`, "=" parts one line from the next and
// the leading digit gives its kind. In `choices`, ";" parts the choices and "^" their fields:
// title, condition, effects, tip. So "反问^[310]=1^[5]+7^需要[反问大师]" needs property 310 at 1, adds 7
// to property 5 and shows the last field as its tip. The effects below use 4 for Mood, 5 for NB, 6
// for Money and 7 for Arrogance.
EventStruct Topic(std::string id, std::string lines, std::string choices = {}, std::string next = {}) {
  return {.ID = id,
          .Name = id,
          .LevelPropertyType = RunningData::Arrogance,
          .LevelPropertyInitValue = 3,
          .RedFlowerFixProperty = 2,
          .Question = std::move(lines),
          .UpdateParamData = std::move(choices),
          .Next = std::move(next)};
}

// Lives on the shipped content, or on a few events of the test's own.
class LifeRunTest : public GameTest {
 protected:
  // A list left out is still written, as an empty table, so no shipped follow-up or narration
  // mixes with the test's own.
  void EnterWith(const std::vector<EventStruct>& events, const std::vector<EventContentStruct>& followUps = {},
                 const std::vector<NarrationStruct>& narrations = {}) {
    using Corvane::Json::ToJson;
    // The tables have to be in place before Enter, which brings the game up on them.
    UseTables({{"Event", ToJson(events)}, {"EventContent", ToJson(followUps)}, {"Narration", ToJson(narrations)}});
    Enter();
  }

  // One half with 大姑, of as many rounds as there are ids.
  static FightRecord Visit(std::vector<std::string> ids) {
    // All three values start at 50, so an effect's result can be worked out by hand: [4]+5 gives a
    // Mood of 55, and [6]-50 leaves no money at all.
    return {.RelativeIdentity = DaGu,
            .FightDatas = {{.EventDataIds = ids}},
            .Mood = 50,
            .NB = 50,
            .Money = 50,
            .EndRound = static_cast<int>(ids.size())};
  }

  // Goes round the set panel, so nothing is drawn at random that the record already names. The
  // single step lets the life put up its first line.
  void Play(FightRecord record) {
    UI().StartFightRecordGame(std::move(record));
    Step();
  }

  // Looks the transfer up on each call, because a new life brings its own. After a new Play this
  // reads the new life and no longer the old one.
  static int Value(int property) { return UI().transfer->GetProperty(property); }
  static const FightRecord& Record() { return UI().lifeRun->Course()->Record(); }
  static RedFlowerUI& Flower() { return *GamePanel().stage->redFlower; }
  static std::vector<std::string> Sounds() { return SoundManager::Instance()->BGSource_OneShot->PlayingNames(); }

  // One number for each heart, counting its lit halves: 2 is full, 1 is half, 0 is empty. A gauge
  // of 3 with five hearts gives 2, 1, 0, 0, 0. It needs a portrait, so it cannot be used where the
  // relative has none.
  static std::vector<int> Hearts() {
    std::vector<int> halves;
    for (const auto& heart : GamePanel().stage->portrait->HeartUIList) {
      halves.push_back(heart->LeftImage->IsRunning() + heart->RightImage->IsRunning());
    }
    return halves;
  }

  // Counts in the analytics file itself. A file that does not exist yet counts as no reports, and
  // moving on by one character after a match keeps the search from finding the same one again.
  static int TimesReported(std::string_view event) {
    const std::string log = ReadFile(Sdk().GetAnalytics().File()).value_or("");
    int times = 0;
    for (std::size_t at = 0; (at = log.find(event, at)) != std::string::npos; ++at) ++times;
    return times;
  }

  // The finger points at the button that `choices` has for a hint, touching its face and hiding none of its title.
  void ExpectTheFingerClearOfTheTitle(const std::vector<AskItemUI*>& choices) {
    // The finger fades in, so its place is judged once it is fully opaque.
    const AlphaGroup& finger = *GamePanel().choicePanel->GamePanel_AskFingerTipCG;
    ASSERT_TRUE(StepUntil([&] { return finger.Alpha() == 1; }));
    // With several choices the hint goes to the second one, and a lone choice gets it itself.
    const AskItemUI& pointed = *choices.at(choices.size() > 1 ? 1 : 0);
    const Rect hand = finger.GetNode().FindChild("Hand")->WorldBounds();
    const Rect face = pointed.SelfButton->GetNode().WorldBounds();
    EXPECT_TRUE(face.Contains(Vec2(finger.GetNode().WorldPosition())));
    const Node& title = pointed.ValueText->GetNode();
    // Goes by the laid-out lines and not by the text's box, which may be wider than its words. A
    // short last line leaves room that the hand may cover.
    for (const TextLayout::Line& line : pointed.ValueText->Layout().Lines()) {
      const Vec3 from = title.ToWorld({line.area.Min(), 0}), to = title.ToWorld({line.area.Max(), 0});
      // Turning a corner into world space can swap which one is the lower, so the rectangle is
      // rebuilt from the smaller and larger coordinates.
      const Rect words = Rect::FromCorners(glm::min(Vec2(from), Vec2(to)), glm::max(Vec2(from), Vec2(to)));
      // An area of 0 lets the hand touch the edge of a line, but not lie over it.
      EXPECT_EQ(hand.Intersection(words).Size().x * hand.Intersection(words).Size().y, 0)
          << pointed.ValueText->GetText();
    }
  }

  // Measures from the moment of the call, so a test first waits for one line and then times the
  // next. If the condition is never met, the expectation fails but the test goes on.
  double SecondsUntil(const std::function<bool()>& done) {
    const double start = Time::Elapsed();
    EXPECT_TRUE(StepUntil(done));
    return Time::Elapsed() - start;
  }
};

TEST_F(LifeRunTest, AFirstLifeHasTwoHalvesAndItsProgressOutlastsARestart) {
  Enter();
  StartLife();
  const std::vector<AskItemUI*> choices = AwaitChoices();
  ASSERT_EQ(choices.size(), 4U);
  const AlphaGroup& finger = *GamePanel().choicePanel->GamePanel_AskFingerTipCG;
  // The hint waits for a player who hesitates: it is hidden when the choices come and shown two
  // seconds later.
  EXPECT_EQ(finger.Alpha(), 0);
  StepSeconds(2);
  EXPECT_EQ(finger.Alpha(), 1);
  ExpectTheFingerClearOfTheTitle(choices);
  EXPECT_FALSE(CanReach(Flower().GetNode()));
  Snapshot("life_first_choice");

  PlayToResult(true);
  ClosePopUps();
  Snapshot("life_result");
  // A life is two visits, one at home and one away, and which of them comes first is left open
  // here.
  ASSERT_EQ(Record().FightDatas.size(), 2U);
  EXPECT_NE(Record().FightDatas[0].HomeAndAway, Record().FightDatas[1].HomeAndAway);
  EXPECT_EQ(Record().FightDatas[0].EventDataIds.size(), 5U);
  const std::vector<std::string> secondHalf = Record().FightDatas[1].EventDataIds;
  ASSERT_EQ(secondHalf.size(), 1U + 4);
  // The life is over, yet the id at the head of the second half has not been passed. The number of
  // ids in that half is therefore one more than the events it counts for, hence 1 + 4 above.
  EXPECT_FALSE(Save().IsPassedEvent(secondHalf.front()));

  // Read before the button is pressed, as Value follows the current life, and the ending is still
  // needed after the relaunch.
  const int ending = Value(RunningData::GameNarration), identity = Value(RunningData::PlayerIdentity);
  Press("再来一局");
  EXPECT_TRUE(UI().SetPanelObj->IsActive());
  EXPECT_EQ(Value(RunningData::PlayerIdentity), identity);
  // Two halves were played, but the life is reported as one start and one end.
  EXPECT_EQ(TimesReported("#game_start"), 1);
  EXPECT_EQ(TimesReported("#game_end"), 1);

  // From here on the numbers come from what was written to disk. GameCount goes up by one for each
  // half, so a single life makes it 2.
  Relaunch();
  EXPECT_EQ(Save().GameCount, 2);
  EXPECT_EQ(Save().GameRundomCount, 2);
  EXPECT_EQ(Save().GetEventPlayCount("dagu_photos"), 1);
  EXPECT_EQ(Save().NarrationCounts[ending].Count, 1);
}

TEST_F(LifeRunTest, AReplayBeginsAsTheLifeDidAndMeetsTheSameEvents) {
  Enter();
  StartLife();
  AwaitChoices();
  const std::vector<std::string> opening = ChatLines();
  PlayToResult();
  ClosePopUps();
  // A copy, because Record() refers to the life in progress and the replay puts another in its
  // place.
  const FightRecord first = Record();

  Press("重玩");
  WatchAd();
  AwaitChoices();
  EXPECT_EQ(ChatLines(), opening);
  // The record keeps the values that the life began with, not those it ended with, which is why a
  // fresh replay can be held against it.
  EXPECT_EQ(Value(RunningData::Mood), first.Mood);
  EXPECT_EQ(Value(RunningData::End_Round), first.EndRound);
  LetSettle();
  Snapshot("life_replay");

  PlayToResult();
  // Comparing the JSON covers all the written fields at once: events, narrations and opening
  // values alike.
  EXPECT_EQ(Corvane::Json::ToJson(Record()), Corvane::Json::ToJson(first));
  EXPECT_EQ(Save().GameCount, 4);
  // The replay adds its two halves to GameCount, 2 + 2, but not to GameRundomCount, which stays at
  // the 2 of the first life.
  EXPECT_EQ(Save().GameRundomCount, 2);
}

TEST_F(LifeRunTest, RoundsPassUntilTheyRunOutOrTheLifeIsLost) {
  // Each topic leaves its round in another way: "stop" sets property 15, "broke" spends all 50 of
  // the money, "linked" has a follow-up, the follow-up of "barred" needs a Mood above 99, and
  // "lost" names a follow-up that no table has.
  EnterWith(
      {Topic("plain", "2话"), Topic("stop", "2话", "走^^[15]=1"), Topic("broke", "2话", "花^^[6]-50", "open"),
       Topic("linked", "2话", "接", "open"), Topic("barred", "2话", "接", "shut"), Topic("lost", "2话", "接", "none")},
      {{.ID = "open", .Question = "2续"}, {.ID = "shut", .TriggerParamData = "[4]>99", .Question = "2续"}});
  // "stop" and "broke" end the life in its first round, so no round is counted and End_Round keeps
  // its 2. In the other cases both rounds pass: Current_Round reaches 2, while End_Round goes down
  // just once, to 1. A follow-up that is barred or not found costs nothing, and the next topic
  // comes as usual.
  const struct {
    std::string first;
    int topics, halves, roundsPlayed, roundsLeft;
  } cases[] = {{"stop", 1, 1, 0, 2},
               {"broke", 1, 1, 0, 2},
               {"linked", 2, 2, 2, 1},
               {"barred", 2, 2, 2, 1},
               {"lost", 2, 2, 2, 1}};
  for (const auto& [first, topics, halves, roundsPlayed, roundsLeft] : cases) {
    SCOPED_TRACE(first);
    FightRecord record = Visit({first, "plain"});
    // "gone" is in no table, so the second half also shows that an unknown id does not hold up a
    // life.
    record.FightDatas.push_back({.EventDataIds = {"gone", "plain", "stop"}});
    const int halvesBefore = Save().GameCount;
    Play(record);
    WaitUntil([] { return ResultCard() != nullptr; });
    EXPECT_EQ(Save().GameCount - halvesBefore, halves);

    // Played again without the second half, so that the lines and rounds counted below belong to
    // the first half alone.
    record.FightDatas.pop_back();
    Play(record);
    WaitUntil([] { return ResultCard() != nullptr; });
    EXPECT_EQ(std::ranges::count(ChatLines(), "话"), topics);
    // The comparison stands for 1 or 0: one follow-up line after "linked", and none in the other
    // cases.
    EXPECT_EQ(std::ranges::count(ChatLines(), "续"), first == "linked");
    EXPECT_EQ(Value(RunningData::Current_Round), roundsPlayed);
    EXPECT_EQ(Value(RunningData::End_Round), roundsLeft);
  }
}

TEST_F(LifeRunTest, AHalfOpensWithTheNarrationThatItsRecordNamesOrDrawsAndRecordsOne) {
  Enter();
  const GameTables& tables = Controller().Tables();
  const auto textOf = [](const TalkLine& line) { return Multilingualism::Instance().GetValue(line.key, true); };
  const auto firstLineOf = [&](int narration) { return textOf(tables.NarrationDataDic.at(narration).Talks.front()); };
  constexpr int Recorded = 112, NotDrawn = 0, NoneAtAll = -1, Unknown = 99999;
  // A known id is kept, 0 asks for a draw, -1 means a half with no narration, and an id that the
  // tables lack is replaced by a drawn one.
  for (const int narration : {Recorded, NotDrawn, NoneAtAll, Unknown}) {
    SCOPED_TRACE(narration);
    FightRecord record = Visit({"dagu_photos"});
    record.FightDatas[0].NarrationId = narration;
    Play(record);
    const int now = Record().FightDatas[0].NarrationId;
    if (narration == NoneAtAll) {
      EXPECT_EQ(now, NoneAtAll);
      // Without a narration the chat opens directly with the event's first line.
      EXPECT_EQ(ChatLines().front(), textOf(tables.EventDataDic.at("dagu_photos").Questions().front()));
      continue;
    }
    if (narration == Recorded) {
      EXPECT_EQ(now, Recorded);
    }
    ASSERT_GT(now, 0);
    // The lookup throws for an id that is not in the table, so an unknown id left in the record
    // would fail here although it is above 0.
    EXPECT_EQ(ChatLines().front(), firstLineOf(now));
  }
}

TEST_F(LifeRunTest, LinesComeAtReadingPaceAndThePlayerSaysTheirOwn) {
  // Four kinds of line in one topic: one that the player says at once, one that is never shown,
  // one from the relative, and one that waits until the player taps the words in brackets. The
  // first choice also names a sound and an effect after its tip.
  EnterWith({Topic("a", "0[不用点]开口=7无声=1问=0[点我]答", "甲^^[4]+5^^^coin^Coins;乙^^^^回话"),
             Topic("b", "1再问", "甲;乙^^^^回话")});
  Play(Visit({"a", "b"}));
  EXPECT_THAT(ChatLines(), ElementsAre("开口"));
  // The silent line adds nothing to the chat, so the second line to appear is the question.
  EXPECT_NEAR(SecondsUntil([] { return ChatLines().size() == 2; }), 2, 0.05);

  AwaitChoice("点我");
  // The dots stand in the chat for the player's answer while the game waits for it.
  EXPECT_THAT(ChatLines(), ElementsAre("开口", "问", "....."));
  Pick("点我");
  EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("click1")));
  // The answer takes the place of the dots and leaves the count at 3. The fourth line comes a
  // second later.
  EXPECT_NEAR(SecondsUntil([] { return ChatLines().size() == 4; }), 1, 0.05);

  // The effect is shown as one more child of the top panel. The count is taken before it starts
  // and checked again at the result, to see that the effect has gone.
  const int topPanelChildren = UI().TopPanelObj->ChildCount();
  Pick("甲");
  EXPECT_EQ(Value(RunningData::Mood), 55);
  EXPECT_TRUE(Shows("+5"));
  EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("coin")));
  EXPECT_EQ(UI().TopPanelObj->ChildCount(), topPanelChildren + 1);
  StepSeconds(0.5F);
  Snapshot("life_effect");

  Pick("乙");
  PlayToResult();
  EXPECT_THAT(ChatLines(), testing::IsSupersetOf({"答", "回话"}));
  EXPECT_THAT(ChatLines(), Not(Contains(".....")));
  EXPECT_EQ(UI().TopPanelObj->ChildCount(), topPanelChildren);

  // 乙 was the answer given in this topic and 甲 the one given in the other, so the mark for an
  // earlier pick belongs to the topic and not to the title.
  Play(Visit({"b"}));
  EXPECT_FALSE(AwaitChoice("甲").SelectedImage->IsRunning());
  EXPECT_TRUE(AwaitChoice("乙").SelectedImage->IsRunning());
}

TEST_F(LifeRunTest, FastForwardHurriesOnlyWhatWasSeenBefore) {
  // Narrations are hurried whenever fast-forward is on.
  EnterWith({Topic("seen", "1一=0二=1三=1四"), Topic("new", "1五=1六")}, {},
            {{.ID = 1, .Show = "2开场=2再说", .PriorityLevel = 1}});
  // Marks one topic as met in an earlier life, while "new" stays unseen.
  Save().PassEvent("seen");
  Play(Visit({"seen", "new"}));
  const SkipButtonUI& skip = *GamePanel().presenter->skipButton;
  Press("快进");
  // The button's picture alternates while fast-forward is on: the second sprite after 6 frames,
  // the first again after 24.
  Step(6);
  EXPECT_EQ(skip.SkipImage->GetSprite(), skip.SkipSprites[1]);
  Step(18);
  EXPECT_EQ(skip.SkipImage->GetSprite(), skip.SkipSprites[0]);
  Snapshot("life_fast_forward");

  // Used as a plain wait here. It ends just as the second line comes, so the time measured next is
  // that of a single line.
  SecondsUntil([] { return ChatLines().size() == 2; });
  EXPECT_NEAR(SecondsUntil([] { return ChatLines().size() == 3; }), 0.2, 0.05);
  // Three more lines of the seen topic at 0.2 s each.
  EXPECT_NEAR(SecondsUntil([] { return ChatLines().size() == 6; }), 0.6, 0.05);
  SecondsUntil([] { return ChatLines().size() == 7; });
  // The seventh line is the first of the new topic. There the button is out of reach, and the next
  // line takes the usual 2 s.
  EXPECT_FALSE(CanReach(skip.GetNode()));
  EXPECT_NEAR(SecondsUntil([] { return ChatLines().size() == 8; }), 2, 0.05);
  PlayToResult();
  EXPECT_FALSE(skip.SkipState());
  // Calls the handler itself, since no tap could be relied on to reach the button once the life is
  // over.
  UI().SkipButtonUI_OnClickButton(*GamePanel().presenter->skipButton);
  EXPECT_TRUE(GamePanel().presenter->PassEventAddSpeedState);
}

TEST_F(LifeRunTest, ALockedChoiceIsLiftedByAnAdOrByDiamondsButNotInAFirstLife) {
  EnterWith({Topic("a", "1问", "平常;反问^[310]=1^[5]+7^需要[反问大师]")});
  StartLife();
  // The choice is locked, so picking it leads nowhere and the choices stay up. That is why the
  // same choice can be awaited again on the next line.
  Pick("反问");
  Click(*AwaitChoice("反问").AdUnlockButton);
  EXPECT_TRUE(Shows("（初次游玩不可试用）"));
  LetSettle();
  Snapshot("life_locked_first");
  Press("好的");
  EXPECT_TRUE(AwaitChoice("反问").IsLocked());
  PlayToResult();
  ClosePopUps();

  // The first pass has no diamonds and unlocks by an ad. The second has 10 and pays with them.
  for (const int diamonds : {0, 10}) {
    SCOPED_TRACE(diamonds);
    Save().DiamondCount = diamonds;
    Press("再来一局");
    StartLife();
    Click(*AwaitChoice("反问").AdUnlockButton1);
    if (diamonds == 0) {
      WatchAd();
    } else {
      LetSettle();
      Click(*UI().adGate->LookAdUseDiamonTipUI->YesButton);
    }
    // Either way of unlocking lends the talent by setting its property to 1, which is just what
    // the choice's condition asks for.
    EXPECT_EQ(Value(Retort), 1);
    const int nb = Value(RunningData::NB);
    Pick("反问");
    EXPECT_EQ(Value(RunningData::NB), nb + 7);
    // True of both passes: 0 stays 0, and the 10 diamonds are all spent.
    EXPECT_EQ(Save().DiamondCount, 0);
    // The ad of the first pass is the only one, so paying with diamonds must leave this at 1.
    EXPECT_EQ(Save().LookAdCount, 1);
    PlayToResult();
    ClosePopUps();
  }
}

TEST_F(LifeRunTest, ARedFlowerMovesTheGaugeAsItLandsAndAnAdEarnsAnother) {
  EnterWith({Topic("a", "1问", "压^^[7]-99;忍"), Topic("b", "1问", "压;忍")});
  // With a game already counted this is no first life, in which the flower is out of reach. There
  // is exactly one flower to throw.
  Save().GameCount = Save().RedFlowerCount = 1;
  Play(Visit({"a", "b"}));
  EXPECT_THAT(Hearts(), ElementsAre(2, 1, 0, 0, 0));
  EXPECT_EQ(Value(RunningData::TargetHPType), RunningData::Arrogance);
  EXPECT_FALSE(CanReach(Flower().GetNode()));

  AwaitChoices();
  const int panelChildren = UI().GamePanelObj->ChildCount();
  Press("灭嚣张");
  StepSeconds(0.45F);
  Snapshot("life_flower");
  // After 0.45 s the flower is still on its way and the gauge has not moved.
  EXPECT_EQ(Value(RunningData::Arrogance), 3);
  StepSeconds(0.25F);
  // It lands before 0.7 s have passed, and 3 + 2 = 5 makes two full hearts and a half.
  EXPECT_THAT(Hearts(), ElementsAre(2, 2, 1, 0, 0));
  EXPECT_TRUE(Flower().RedFlowerAdTipObj->IsActive());

  // The count also serves as a button: at zero it leads to the ad, which brings one flower.
  Press("X0");
  WatchAd();
  EXPECT_TRUE(Shows("X1"));
  // The flower in flight is a child of the game panel, and nothing of it may stay behind after it
  // has landed.
  EXPECT_EQ(UI().GamePanelObj->ChildCount(), panelChildren);

  Pick("压");
  // The choice takes off 99 from a gauge of 5, which stops at empty.
  EXPECT_THAT(Hearts(), ElementsAre(0, 0, 0, 0, 0));
  // The fall empties the hearts; the relative starts only when poked.
  RelativeTemplateUI& portrait = *GamePanel().stage->portrait;
  EXPECT_FALSE(portrait.LiHuiAnim->IsPlaying("TemplateShakeAnim"));
  Click(*portrait.LiHuiHertTransfrom);
  EXPECT_TRUE(portrait.LiHuiAnim->IsPlaying("TemplateShakeAnim"));

  // A flower that is still in the air belongs to the life that threw it.
  AwaitChoices();
  Press("X1");
  // Holding the old life's transfer keeps it alive after the new life has replaced it, so that it
  // can still be written to.
  const std::shared_ptr<ITransfer> before = UI().transfer;
  Play(Visit({"a"}));
  // Longer than the flight takes, so the flower would have landed by now.
  StepSeconds(1);
  before->SetProperty(RunningData::Arrogance, 10);
  // Neither the old flower nor the write to the old transfer may reach the new gauge, which still
  // stands at its opening 3.
  EXPECT_THAT(Hearts(), ElementsAre(2, 1, 0, 0, 0));
}

TEST_F(LifeRunTest, TheGaugeHasAHeartForEveryTwoUnitsAndPopsOnlyTheHeartsThatGain) {
  constexpr int UpToFive = 41, UpToNothing = 42, Unbounded = 43;
  // The shipped properties are kept and three are added, since replacing the table with those
  // three alone would leave the game without the others.
  auto properties = Corvane::Json::FromJson<std::vector<PropertyStruct>>(
      ReadFile(SourceDir() / "content/bundles/config/Property.json").value());
  // The third number is the upper limit and decides how many hearts there are: 5 needs three
  // hearts, 0 needs none, and without a limit the gauge has three.
  properties.insert(properties.end(), {{.ID = UpToFive, .Name = "五", .RandomValue = "Set[0,0,5]"},
                                       {.ID = UpToNothing, .Name = "零", .RandomValue = "Set[0,0,0]"},
                                       {.ID = Unbounded, .Name = "无", .RandomValue = "Set[0,0]"}});
  const auto gauge = [](std::string id, int property, int start) {
    EventStruct topic = Topic(std::move(id), "1问", fmt::format("升^^[{0}]+2;降^^[{0}]-9", property));
    topic.LevelPropertyType = property, topic.LevelPropertyInitValue = start;
    return topic;
  };
  using Corvane::Json::ToJson;
  UseTables({{"Event", ToJson(std::vector{gauge("five", UpToFive, 3), gauge("zero", UpToNothing, 0),
                                          gauge("free", Unbounded, 9)})},
             {"Property", ToJson(properties)}});
  Enter();
  const auto popping = [] {
    std::vector<bool> popping;
    for (const auto& heart : GamePanel().stage->portrait->HeartUIList) {
      // A heart that pops is drawn larger for a moment, so its scale is read a few frames after
      // the change and not at once.
      popping.push_back(heart->GetNode().LocalScale().x > 1);
    }
    return popping;
  };

  Play(Visit({"five", "five"}));
  EXPECT_THAT(Hearts(), ElementsAre(2, 1, 0));
  AwaitChoices();
  // Writes the value that is already there. No heart gains by it, so none may pop.
  UI().transfer->SetProperty(UpToFive, 3);
  Step(3);
  EXPECT_THAT(popping(), ElementsAre(false, false, false));
  Pick("升");
  Step(3);
  EXPECT_THAT(Hearts(), ElementsAre(2, 2, 1));
  // From 3 to 5 the second heart goes from half to full and the third from empty to half. The
  // first was full before and stays still.
  EXPECT_THAT(popping(), ElementsAre(false, true, true));
  Pick("降");
  Step(3);
  EXPECT_THAT(Hearts(), ElementsAre(0, 0, 0));
  // Hearts that lose do not pop.
  EXPECT_THAT(popping(), ElementsAre(false, false, false));

  Play(Visit({"zero"}));
  AwaitChoices();
  EXPECT_THAT(Hearts(), IsEmpty());
  const RelativeTemplateUI& portrait = *GamePanel().stage->portrait;
  // With a limit of 0 the hearts are gone, but the icon of the gauge is still fully visible.
  EXPECT_EQ(portrait.RelativeValueIconImage->GetNode().Get<AlphaGroup>()->Alpha(), 1);

  Play(Visit({"free"}));
  // The value of 9 is more than three hearts can show, so all of them are full.
  EXPECT_THAT(Hearts(), ElementsAre(2, 2, 2));
  GamePanel().stage->portrait->Load(RelativeValueType::None, UI().transfer);
  EXPECT_THAT(Hearts(), IsEmpty());
  EXPECT_FALSE(GamePanel().stage->portrait->RelativeValueIconImage->IsRunning());
}

TEST_F(LifeRunTest, ALifeRunsWithoutAGaugeOrAnyEvent) {
  // Property type 0 means no gauge, and NeverDrawn keeps the topic out of any draw. It can be met
  // only because the record names it.
  EventStruct gaugeless = Topic("a", "1问", "甲;乙");
  gaugeless.LevelPropertyType = 0;
  gaugeless.FindType = EventStruct::NeverDrawn;
  EnterWith({gaugeless});
  Save().GameCount = 1;
  Play(Visit({"a"}));
  AwaitChoices();
  EXPECT_THAT(Hearts(), IsEmpty());
  EXPECT_FALSE(Flower().IsRunning());

  Play(Visit({"gone"}));
  PlayToResult();
  // The life before was left at its choices and adds nothing. Only the one that reached its result
  // takes the count from 1 to 2.
  EXPECT_EQ(Save().GameCount, 2);
}

TEST_F(LifeRunTest, ALifeRunsWithoutAPortrait) {
  // Replaces the relatives with a single one whose template has no portrait.
  UseTables({{"RelativeIdentity", R"([{"ID":201,"Identity":"大姑","Template":"Nobody","Home":1}])"}});
  Enter();
  Save().GameCount = 1;
  Play(Visit({"dagu_photos"}));
  AwaitChoices();
  // The portrait pointer is null here, so code that works on the stage has to check it first.
  EXPECT_FALSE(GamePanel().stage->portrait);
  EXPECT_FALSE(Flower().IsRunning());
  PlayToResult();
}

TEST_F(LifeRunTest, TheConfigurationCanSwitchOffTheSecondHalfAndTheReplay) {
  UseConfig({{"UseHomeAndAway", "0"}, {"ShowRestartGameButton", "0"}});
  Enter();
  StartLife();
  EXPECT_FALSE(PlayToResult().ReStartGameButton->IsRunning());
  // GameCount counts halves, so 1 shows that no second one was played.
  EXPECT_EQ(Save().GameCount, 1);
}

TEST_F(LifeRunTest, TheResultCardFillsOutOfSightAndTakesNoTapBeforeItHasShownItself) {
  UseConfig({{"UseHomeAndAway", "0"}});
  EnterWith({Topic("a", "1问", "好")});
  Play(Visit({"a"}));
  WaitUntil([] { return ResultCard() != nullptr; });
  const ResultTalkItemUI& card = *ResultCard();
  // The group sits on the card's own node, so its opacity governs the whole card and not just a
  // part of it.
  EXPECT_EQ(&card.Group->GetNode(), &card.GetNode());
  constexpr int FillFrames = 70;  // Not quite the 1.3 s that the bars and their labels take.
  for (int frame = 0; frame < FillFrames; ++frame) {
    ASSERT_EQ(card.Group->Alpha(), 0) << frame;
    if (frame == FillFrames / 2) Snapshot("life_result_filling");
    Step();
  }
  // A tap at the bare position, as Press is for buttons that a player can see. The card is already
  // in its place, though still transparent.
  ClickAt(CenterOf(card.ShareButton->GetNode()));
  EXPECT_EQ(Save().ShareCount, 0);

  // The card takes taps only once it has appeared, so this flag is the sign to wait for.
  WaitUntil([&] { return card.Group->catchesPointer; });
  EXPECT_EQ(card.Group->Alpha(), 1);
  LetSettle();
  ClosePopUps();
  Press("分享");
  EXPECT_TRUE(StepUntil([] { return Save().ShareCount == 1; }));
}

TEST_F(LifeRunTest, TheSharedPictureOfTheResultCardShowsItsButtonsAtRest) {
  Enter();
  StartLife();
  const ResultTalkItemUI& card = PlayToResult();
  ClosePopUps();
  // Moves the pointer off the buttons, so that none of them is drawn as hovered or pressed in the
  // picture taken for comparison.
  PointerMove({1, 1});
  LetSettle();
  const Rect area = Screen::AreaOf(card.GetNode());
  // The shared picture begins at a whole pixel. The small addition keeps a rounding error from
  // losing one: 35.995 becomes 36 and not 35.
  const Vec2 corner = glm::floor(area.Min() + 0.01F);
  // Cuts the share button out of a picture whose top corner lies at `origin` on the screen:
  // nothing for the full screen, the card's corner for the shared picture.
  const auto buttonIn = [&](const Picture& picture, Vec2 origin) {
    Rect button = Screen::AreaOf(card.ShareButton->GetNode());
    button.x -= origin.x, button.y -= origin.y;
    const Picture part = picture.Crop(button);
    return std::vector<Color32>(part.Pixels().begin(), part.Pixels().end());
  };
  const std::vector<Color32> atRest = buttonIn(Screen::Instance().Capture(), {});

  // The picture is made by the very press that changes the look of the button, which is what makes
  // the comparison below worth having.
  Press("分享");
  ASSERT_TRUE(StepUntil([] { return Save().ShareCount == 1; }));
  const std::string png = ReadFile(Application::TemporaryCacheDir() / "tempShareImage.png").value_or("");
  const std::optional<Picture> shared = Picture::Decode(png);
  ASSERT_TRUE(shared);
  if (const char* folder = std::getenv("TEATABLE_PICTURES")) {
    // TryReplaceFile gives back an error, so false is success. The copy is for looking at and is
    // written only when the environment names a folder.
    ASSERT_FALSE(TryReplaceFile(std::filesystem::path(folder) / "life_result_shared.png", png));
  }
  EXPECT_TRUE(buttonIn(*shared, corner) == atRest);
}

TEST_F(LifeRunTest, PopUpsComeInTurnAndTheRKeyBringsTheResultBackWithoutCountingItAgain) {
  // The ending and the all-pass each unlock a special talent.
  EnterWith({Topic("dagu_photos", "1问", "好^^[4]+99,[5]-47")}, {},
            {{.ID = 805, .name = "心头肉", .Show = "2完", .PriorityLevel = 1, .Type = 2, .Special = true}});
  Play(Visit({"dagu_photos"}));
  const ResultTalkItemUI& card = PlayToResult();
  EXPECT_THAT(ChatLines(), Contains(testing::ContainsRegex("解锁天赋<color=#[0-9A-F]{8}>.反向催婚.</color>")));
  // 50 + 99 is held at 100. A full bar anchors its label at the right end, and the 3 left of 50 -
  // 47 anchors its own at the left, so that neither label hangs over the edge.
  EXPECT_EQ(card.XinQingZhiText->GetText(), " 100/100 ");
  EXPECT_EQ(card.XinQingZhiText->GetNode().Pivot().x, 1);
  EXPECT_EQ(card.SheNiuZhiText->GetNode().Pivot().x, 0);
  EXPECT_FLOAT_EQ(card.CaiFuZhiImage->GetNode().AnchorMax().x, 0.5F);
  EXPECT_TRUE(Shows(Controller().Config().DefaultResultMsg));
  Snapshot("life_pop_up_ending");
  Press("晒一晒");
  ASSERT_TRUE(StepUntil([] { return Save().ShareCount == 1; }));

  using enum UIStateType;
  // ClosePopUps returns the states in the order in which the pop-ups came: the ending, two
  // talents, then the all-pass.
  EXPECT_THAT(ClosePopUps(),
              ElementsAre(SpecialResultAward, SpecialNaturalGiftAward, SpecialNaturalGiftAward, AllEventPassAward));
  Snapshot("life_unlocks");
  Press("分享");
  ASSERT_TRUE(StepUntil([] { return Save().ShareCount == 2; }));

  // While text is being entered R is just a letter, so the result card must stay the same object.
  // Ending the entry gives the key its use back.
  Input::Instance().SetTextEntry(Rect());
  PressKey(Key::R);
  EXPECT_EQ(ResultCard(), &card);
  Input::Instance().SetTextEntry(std::nullopt);
  PressKey(Key::R);
  // A different address shows that the result was built anew and that the old card is not merely
  // still there.
  EXPECT_NE(&PlayToResult(), &card);
  Snapshot("life_pop_up_talent");
  EXPECT_EQ(ClosePopUps().size(), 3U);

  Press("再来一局");
  Save().SteamTipped = true;
  PressKey(Key::R);
  Step();
  EXPECT_EQ(ClosePopUps().size(), 3U);
  // The ending was shown three times, by play and twice by the key, but is counted once.
  EXPECT_EQ(Save().NarrationCounts[805].Count, 1);
}

TEST_F(LifeRunTest, APopUpTellsItsCallerOnceAfterItHasGone) {
  Enter();
  const EventData& event = Controller().Tables().EventDataDic.at("dagu_photos");
  int calls = 0;
  UI().ShowAllEventPassAward(event, false, {}, [&](AllEventPassAwardUI& popUp) {
    ++calls;
    // By the time of the call the pop-up is closed and the state below it is back, so the caller
    // may open another one from here.
    EXPECT_FALSE(popUp.IsRunning());
    EXPECT_EQ(UI().UIState(), UIStateType::Set);
  });
  LetSettle();
  Snapshot("life_pop_up_all_pass");
  ClosePopUps();
  UI().ShowAllEventPassAward(event, false, {}, nullptr);
  ClosePopUps();
  // The second pop-up had no callback of its own, and the first one's must not be kept and called
  // again for it.
  EXPECT_EQ(calls, 1);

  // The second is shown from the first one's close.
  Save().GetRedemptionCode({.ID = "two talents", .Value = "2,330;2,329"});
  // One code with two gifts: the second waits until the first is closed, so they are met one after
  // the other.
  EXPECT_THAT(ClosePopUps(), ElementsAre(UIStateType::SpecialNaturalGiftAward, UIStateType::SpecialNaturalGiftAward));
}

TEST_F(LifeRunTest, OneSetOfAwardEffectsFollowsTheLatestPopUpAndGoesWithAnyClose) {
  Enter();
  const AwardPopUps& popUps = *UI().awardPopUps;
  // The effects among the pop-up's children, from the back to the front.
  const auto effectsOn = [](const AwardPopUpUI& popUp) {
    std::vector<std::string> names;
    for (const Node* child : popUp.GetNode().Children()) names.push_back(child->name);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Effect_"); });
    const auto& children = popUp.GetNode().Children();
    // Of the two effects one lies behind everything else in the pop-up and the other in front, so
    // they must be the first and last children.
    const bool inPlace =
        names.empty() || (children.front()->name == names.front() && children.back()->name == names.back());
    // A wrong order is turned into a name that no expectation holds, so the matcher fails and
    // prints the reason.
    return inPlace ? names : std::vector<std::string>{"out of place"};
  };

  UI().ShowAllEventPassAward(Controller().Tables().EventDataDic.at("dagu_photos"), false, {}, nullptr);
  Step();
  EXPECT_THAT(effectsOn(*popUps.allEventPass), ElementsAre("Effect_jiangli1", "Effect_jiangli2"));
  Save().GetRedemptionCode({.ID = "a talent", .Value = "2,330"});
  Step();
  // The effects exist once and move to the newer pop-up, leaving the one beneath without any.
  EXPECT_THAT(effectsOn(*popUps.allEventPass), IsEmpty());
  EXPECT_THAT(effectsOn(*popUps.specialNaturalGift), ElementsAre("Effect_jiangli1", "Effect_jiangli2"));

  EXPECT_EQ(ClosePopUps().front(), UIStateType::SpecialNaturalGiftAward);
  EXPECT_THAT(effectsOn(*popUps.specialNaturalGift), IsEmpty());
  // Closing the upper pop-up does not hand the effects back to the one below.
  EXPECT_THAT(effectsOn(*popUps.allEventPass), IsEmpty());
}

TEST_F(LifeRunTest, ThePopUpsHoldTheLongestTextsOfTheTablesAtAnyWindowShape) {
  Enter();
  const GameTables& tables = Controller().Tables();
  const GameConfig& config = Controller().Config();
  const auto length = [](const std::string& key) {
    // Counts UTF-16 units of the translated text. Bytes of UTF-8 would rate a Chinese name of 3
    // characters as 9.
    return ToUtf16(Multilingualism::Instance().GetValue(key, true)).size();
  };
  std::string endingName, talentName, eventName, praise = config.DefaultResultMsg;
  // Keeps the key and not the translation. Of two texts with the same length the earlier one
  // stays.
  const auto keepLonger = [&](std::string& longest, const std::string& key) {
    if (length(key) > length(longest)) longest = key;
  };
  // The praise that the game falls back on when the configuration gives none is the longest of all.
  for (const std::string& text :
       {config.DefaultNaturalGiftMsg, config.DefaultAllEventMsg,
        std::string("我的天你肯定是什么神仙！这种狂霸炫酷的结局都能被你玩出来！你真的真的太牛了！")}) {
    keepLonger(praise, text);
  }
  for (const auto& [id, ending] : tables.NarrationDataDic) {
    keepLonger(endingName, ending.NarrationStruct.name);
    keepLonger(praise, ending.NarrationStruct.PopUpMsg);
  }
  for (const auto& [id, talent] : tables.NaturalGiftDataDic) {
    keepLonger(talentName, talent.NaturalGiftStruct.Name);
    keepLonger(praise, talent.NaturalGiftStruct.PopUpMsg);
  }
  for (const auto& [id, event] : tables.EventDataDic) {
    keepLonger(eventName, event.EventStruct.Name);
    keepLonger(praise, event.EventStruct.PopUpMsg);
  }

  // The longest name and the longest praise may belong to different rows, so a made-up row joins
  // them to give the worst case.
  const NarrationData ending({.ID = 1, .name = endingName, .PopUpMsg = praise, .Special = true});
  // Starts from a shipped row to have its other fields filled in, and the table must therefore
  // hold at least one talent.
  NaturalGiftStruct talentRow = tables.NaturalGiftDataDic.begin()->second.NaturalGiftStruct;
  talentRow.Name = talentName, talentRow.PopUpMsg = praise, talentRow.Quality = 4;
  const NaturalGiftData talent(talentRow);
  const EventData event(EventStruct{.ID = "e", .Name = eventName, .PopUpMsg = praise});
  const AwardPopUps& popUps = *UI().awardPopUps;
  // Each entry shows its pop-up and returns it, which lets one loop go through three calls with
  // different arguments.
  const std::vector<std::pair<std::string, std::function<const AwardPopUpUI&()>>> shows{
      {"ending",
       [&]() -> const AwardPopUpUI& {
         UI().ShowSpecialResultAward(ending, false, {}, nullptr);
         return *popUps.specialResult;
       }},
      {"talent",
       [&]() -> const AwardPopUpUI& {
         UI().ShowSpecialnaturalGiftAward(talent, false, {}, nullptr);
         return *popUps.specialNaturalGift;
       }},
      {"all_pass", [&]() -> const AwardPopUpUI& {
         UI().ShowAllEventPassAward(event, false, {}, nullptr);
         return *popUps.allEventPass;
       }}};
  for (const auto& [name, show] : shows) {
    for (const auto& [width, height] : {std::pair(720, 1280), {1280, 720}, {540, 1200}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, width, height));
      // Resized before the pop-up is shown, so that it is laid out for this shape from the start.
      Screen::Instance().Resize(width, height);
      const AwardPopUpUI& popUp = show();
      LetSettle();
      const Rect screen = UI().GetNode().WorldBounds();
      for (const Text* text : popUp.GetNode().GetAllInChildren<Text>()) {
        // Texts that are switched off take no part in what the player sees.
        if (!text->IsRunning()) continue;
        EXPECT_TRUE(text->Layout().FitsBox()) << text->GetText();
        const Rect box = text->GetNode().WorldBounds();
        EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.x + box.width <= screen.x + screen.width &&
                    box.y + box.height <= screen.y + screen.height)
            << text->GetText();
      }
      Snapshot(fmt::format("pop_up_longest_{}_{}x{}", name, width, height));
      // One pop-up and no more, closed before the next shape is tried.
      EXPECT_EQ(ClosePopUps().size(), 1U);
    }
  }
}

TEST_F(LifeRunTest, EveryPraiseWrapsWellAndTheEffectsKeepOffTheWords) {
  Enter();
  const GameTables& tables = Controller().Tables();
  const GameConfig& config = Controller().Config();
  std::vector<std::string> praises{config.DefaultResultMsg, config.DefaultNaturalGiftMsg, config.DefaultAllEventMsg};
  for (const auto& [id, ending] : tables.NarrationDataDic) praises.push_back(ending.NarrationStruct.PopUpMsg);
  for (const auto& [id, talent] : tables.NaturalGiftDataDic) praises.push_back(talent.NaturalGiftStruct.PopUpMsg);
  for (const auto& [id, event] : tables.EventDataDic) praises.push_back(event.EventStruct.PopUpMsg);
  // Rows without a praise of their own give empty strings, which have no wrapping to judge.
  std::erase(praises, "");
  SpecialResultAwardUI& popUp = *UI().awardPopUps->specialResult;
  for (const std::string& praise : praises) {
    const NarrationData ending({.ID = 1, .name = "心头肉", .PopUpMsg = praise, .Special = true});
    UI().ShowSpecialResultAward(ending, false, {}, nullptr);
    // Gives the text its layout in the new pop-up before its line breaks are looked at.
    Step(2);
    EXPECT_TRUE(WrapsWell(*popUp.SpecialTipText));
    ClosePopUps();
  }

  const NarrationData ending({.ID = 1, .name = "心头肉", .PopUpMsg = "作文得了优。老师在“没什么出息”下面画了波浪线。"});
  UI().ShowSpecialResultAward(ending, false, {}, nullptr);
  EXPECT_TRUE(EffectsKeepOffTheWords(popUp.GetNode(), 2.5F, "pop_up_effects"));
}

TEST_F(LifeRunTest, ALifeCutShortByALogoutLeavesNothingToTheNext) {
  // The sex that the player picks decides which of the two topics a free life meets.
  EventStruct old = Topic("old", "1旧一=1旧二", "旧甲^^[4]-9;旧乙"), young = Topic("new", "1新", "甲;乙");
  // Property 2 holds the sex, 0 for the man's button and 1 for the woman's, so each life can meet
  // just one of the two topics.
  old.TriggerParamData = "[2]=0";
  young.TriggerParamData = "[2]=1";
  EnterWith({old, young});
  // The logout comes once while the lines are still being spoken and once while a choice is
  // waiting, as different work is then pending.
  for (const bool atTheChoice : {false, true}) {
    SCOPED_TRACE(atTheChoice);
    Click(*UI().setPanel->character->SetPanel_ManButton);
    StartLife();
    if (atTheChoice) AwaitChoices();
    // The result from the gate throws the player out to the login, from which the way back leads
    // to the set panel.
    Sdk().GetGate().OnResult(1050, "");
    ASSERT_TRUE(StepUntil([] { return Shows("登录"); }));
    Press("登录");
    ASSERT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
    Press("进屋拜年");

    Click(*UI().setPanel->character->SetPanel_WomanButton);
    StartLife();
    // Many long frames, so that any line or choice still due from the cut life would have time to
    // turn up in this one.
    Step(30, Time::MaxDelta);
    EXPECT_EQ(AwaitChoices().size(), 2U);
    // Nothing but the new topic's line and the dots that wait for the player's answer.
    EXPECT_THAT(ChatLines(), ElementsAre("新", "....."));
    EXPECT_FALSE(Save().IsPassedEvent("old"));

    // Out of this life as well, so that the next round starts from the set panel.
    Sdk().GetGate().OnResult(1050, "");
    ASSERT_TRUE(StepUntil([] { return Shows("登录"); }));
    Press("登录");
    ASSERT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
    Press("进屋拜年");
  }
}

TEST_F(LifeRunTest, ALevelFollowsItsOwnLinksAndItsMakerNeedsNoTalent) {
  Enter();
  // In a level's text an equals sign has to be written as //[DENG], because a bare one would part
  // two lines. The chat then shows "a=<b>b</b>".
  const auto level = LevelModel::Read(R"({"RelativeIdentities":203,"EventStructs":[
      {"ID":"one","Question":"1a//[DENG]<b>b</b>","UpdateParamData":"走^^^;问^[310]=1^[6]+5^需要[反问大师]","Next":";two"},
      {"ID":"two","TriggerParamData":"[4]>100","Question":"2第二幕"}]})");
  // A level's link is followed even where its condition fails, but then a round passes on the way.
  FightRecord record = Visit({"one"});
  record.CustomEvent = 7, record.EndRound = 2;
  // The record carries the level's events with it, so "one" and "two" are found although the
  // game's tables do not have them.
  record.FightDatas[0].CustomEventDatas = level->EventsForPlay();
  // Marks level 7 as made by this player, which is what lifts the talent requirement.
  LevelClient::Instance().SelfCreateCustomEvents = {7};
  Play(record);

  Click(*AwaitChoice("问").AdUnlockButton);
  EXPECT_TRUE(Shows("创建者的自建关卡忽略天赋要求"));
  Pick("问");
  PlayToResult();
  EXPECT_THAT(ChatLines(), testing::IsSupersetOf({"a=<b>b</b>", "第二幕"}));
  EXPECT_EQ(Value(RunningData::Money), 55);
  // The record has a single id, but following the link to "two", whose condition fails, counts as
  // a second round.
  EXPECT_EQ(Value(RunningData::Current_Round), 2);
  // Playing a level is not reported as a game start.
  EXPECT_EQ(TimesReported("#game_start"), 0);

  ClosePopUps();
  Press("重玩");
  WatchAd();
  // Picking it earlier did not grant the talent, so the replay shows the choice locked again.
  EXPECT_TRUE(AwaitChoice("问").IsLocked());
}

TEST_F(LifeRunTest, TheLongestTextsFitAtAnyWindowShapeAndALongChatShowsItsNewestLine) {
  const auto repeat = [](std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
  };
  const std::string line = repeat("长辈说的话", 12), title = repeat("十五字", 5);
  // The middle line is the player's own and has to be tapped, so this long text is first met as a
  // lone choice. The three real choices follow after the last line.
  EventStruct topic = Topic("a", fmt::format("2{0}=0{0}=1{0}", line),
                            fmt::format("{0}^^^心情↓↓  气焰↑;{0}^[310]=1^^需要[奶奶的心头肉]\n社牛↓;"
                                        "发一句“你也是被逼的？”^[311]=1^^需要[发疯文学]\n就此离场;好",
                                        title));
  topic.LevelPropertyType = RunningData::Favorability;
  EnterWith({topic});
  Save().GameCount = 1;
  FightRecord record = Visit({"a"});
  record.Sex = 1, record.RelativeIdentity = 206, record.Mood = 100, record.Money = 9;
  Play(record);
  TalkPanel& chat = *GamePanel().talkPanel;
  // Far more lines than the panel can show, so the newest is in view only if the chat has scrolled
  // to its end.
  for (int i = 0; i < 200; ++i) chat.Say(TalkLine::Relative, "嗯");

  // A line to be tapped is cut short on its button, while the titles of real choices must appear
  // in full at every shape tried below.
  EXPECT_THAT(AwaitChoices().at(0)->ValueText->GetText(), testing::EndsWith("…"));
  LetSettle();
  ExpectTheFingerClearOfTheTitle(AwaitChoices());
  Snapshot("life_long_continue");
  // The start of the title is enough to find the choice.
  Pick("长辈");
  for (const auto& [width, height] : {std::pair(720, 1280), {1280, 720}, {540, 1200}}) {
    Screen::Instance().Resize(width, height);
    const std::vector<AskItemUI*> choices = AwaitChoices();
    for (const AskItemUI* choice : choices) {
      EXPECT_THAT(choice->ValueText->GetText(), Not(HasSubstr("…")));
      EXPECT_TRUE(choice->TipText->Layout().FitsBox());
      EXPECT_TRUE(CanReach(choice->GetNode()));
    }
    LetSettle();
    ExpectTheFingerClearOfTheTitle(choices);
    Snapshot(fmt::format("life_long_{}x{}", width, height));
    // The newest line is the last child, and its lower edge may not lie beyond that of the panel.
    EXPECT_GE(chat.GamePanel_TalkPanel_Rect->Children().back()->WorldBounds().y, chat.GetNode().WorldBounds().y);
  }
}

// Draws nothing. As a graphic that may draw anywhere, it is looked at in every frame, in sight or not, unless the
// frame passes its line by.
class LookCounter : public Graphic {
 public:
  // Counts the calls made while a frame is built. The method is const, hence the mutable counter.
  Mat4 MeshToWorld() const override {
    ++looks;
    return Graphic::MeshToWorld();
  }
  bool StaysInRect() const override { return false; }
  mutable int looks = 0;
};

TEST_F(LifeRunTest, AFrameOfALongChatLooksOnlyAtTheLinesInViewAndScrollingBringsTheOthersBack) {
  Enter();
  StartLife();
  AwaitChoices();
  TalkPanel& chat = *GamePanel().talkPanel;
  for (int i = 0; i < 200; ++i) chat.Say(i % 3, fmt::format("第{}句", i));
  LetSettle();
  std::vector<LookCounter*> counters;
  for (Node* line : chat.GamePanel_TalkPanel_Rect->Children()) {
    // The counters lie over the chat, so they must let the pointer through for the drag below to
    // reach it.
    counters.push_back(&line->Add<LookCounter>([](LookCounter& counter) { counter.catchesPointer = false; }));
  }
  const int newest = static_cast<int>(counters.size()) - 1;
  // Clears the counters, builds one frame and gives the indices of the lines that were looked at,
  // in rising order.
  const auto looked = [&counters] {
    for (LookCounter* counter : counters) counter->looks = 0;
    Screen::Instance().BuildFrame();
    std::vector<int> lines;
    for (int i = 0; i < std::ssize(counters); ++i) {
      if (counters[i]->looks > 0) lines.push_back(i);
    }
    return lines;
  };

  const std::vector<int> atBottom = looked();
  ASSERT_FALSE(atBottom.empty());
  EXPECT_EQ(atBottom.back(), newest);
  EXPECT_LT(atBottom.size(), 20U);
  // The lines in view form one run without gaps: from 195 to 203, say, there must be nine.
  EXPECT_EQ(atBottom.back() - atBottom.front() + 1, std::ssize(atBottom));

  Drag(chat.GetNode(), {0, -600});
  LetSettle();
  const std::vector<int> higher = looked();
  ASSERT_FALSE(higher.empty());
  EXPECT_LT(higher.front(), atBottom.front());
  // Taken with the list at work, then compared with the same view while the list is off and all
  // lines are looked at. Equal pictures show that passing lines by drops nothing visible.
  EXPECT_LT(higher.back(), newest);
  // Lines cut by the edges included, the chat looks just as it would if every line were looked at.
  const std::string picture = Screen::Instance().Capture().EncodePng();
  LongList& list = *chat.GamePanel_TalkPanel_Rect->Get<LongList>();
  list.SetEnabled(false);
  EXPECT_EQ(looked().size(), counters.size());
  EXPECT_EQ(Screen::Instance().Capture().EncodePng(), picture);
  list.SetEnabled(true);

  ScrollIntoView(*chat.GamePanel_TalkPanel_Rect->Children().front());
  LetSettle();
  const std::vector<int> atTop = looked();
  ASSERT_FALSE(atTop.empty());
  EXPECT_EQ(atTop.front(), 0);
  EXPECT_LT(atTop.back(), atBottom.front());

  chat.SetTalkPanelDown(0);
  LetSettle();
  // Back at the end, exactly the lines of the first look are found again, so scrolling has left no
  // line switched off or on by mistake.
  EXPECT_EQ(looked(), atBottom);
}

TEST_F(LifeRunTest, InTheEditorAChoiceButtonWritesThroughToItsChoice) {
  Enter();
  EventData event(Topic("a", "", "问^[310]=1^^原来的提示"));
  // A reference into the event, so what the button writes can be read here without asking the
  // button.
  EventData::Ask& choice = event.AskCollection()[0];
  AskItemUI& button = *AskItemUI::MakeView().Into(UI().GetNode()).Get<AskItemUI>();
  button.EditorSet(choice);
  // The id is read out of the condition [310]=1.
  EXPECT_EQ(button.EditorUseNaturalGiftId(), Retort);
  EXPECT_EQ(choice.AskTip, "原来的提示");

  button.SetEditorTitle("新标题");
  button.SetEditorUseNaturalGiftId(Retort);
  EXPECT_EQ(choice.AskTitle, "新标题");
  // Setting the talent also rewrites the tip from the talent's name, even though the id is the one
  // it had before.
  EXPECT_EQ(choice.AskTip, "需要[反问大师]");
  button.SetEditorUseNaturalGiftId(999);
  // An id that no talent has clears both the condition and the tip. Joined together they are empty
  // only if both are.
  EXPECT_EQ(choice.AskTriggerParam->Param() + choice.AskTip, "");
}

}  // namespace
