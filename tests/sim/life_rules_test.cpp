/*
 * Plays lives without screens and checks the rules that move their properties: how a life is set
 * up, when talents act, which relative is chosen, how the gauge moves and what the end of a half
 * unlocks. The usual path is Start for the tables, InitGame for a fresh life, StartGame or
 * StartEvent to apply talents, and StopGame to count the half and write the save. Save() is what
 * outlasts a life, Life() what belongs to the running one, and InitGame copies from the first into
 * the second.
 */
#include <gmock/gmock.h>

#include "data/language/multilingualism.h"
#include "sim/life_course.h"
#include "sim_support/sim.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LifeRulesTest : public test::SimTest {
 protected:
  std::vector<int> Properties(std::initializer_list<int> ids) {
    std::vector<int> values;
    for (const int id : ids) values.push_back(Life().GetProperty(id));
    return values;
  }
};

TEST_F(LifeRulesTest, ANewLifeStartsFromTheTablesTheSaveAndTheConfiguration) {
  Start({.properties = {{14, "Set[150,0,100]"}, {13, "Set[0,0,5]"}, {21, std::nullopt}},
         .talents = R"([{"ID": 301, "Order": 1}])"});
  Save() = FileData::FromJson(R"({"GameCount": 9, "GameRundomCount": 4, "LookAdCount": 2, "ShareCount": 3,
      "LastOutInTendency": -1, "LastCognitionTendency": 6, "UseRedFlowerCount": 7, "NaturalGiftIds": [301],
      "RelativeIdentitieCounts": [{"ID": 201, "Count": 2}, {"ID": 202, "Count": 0}, {"ID": 250, "Count": 3}],
      "EventProgresses": [{"EventID": "a", "EventPassIds": ["a"]}, {"EventID": "b"}], "EventAllPassIds": ["a", "c"],
      "PropertyDatas": [{"ID": 30, "Value": 8}]})");
  Game().InitGame();

  EXPECT_EQ(Life().GameState, ITransfer::GameStateType::Init);
  // 14 keeps its start of 150 although its range ends at 100, while the 9 games of the save are
  // cut to 5 by the range of 13. A start from the table is taken as written; the count from the
  // save is not.
  EXPECT_THAT(Properties({14, 13, 33, 20, 27, 18, 19, 31, 32}), ElementsAre(150, 5, 4, 2, 3, -1, 6, 7, 1));
  EXPECT_THAT(Properties({201, 25, 26, 23, 24, 30, 10, 11}), ElementsAre(2, 2, 5, 1, 2, 8, 3, 4));

  // Property 21 was taken out of the table. Setting it must neither create it nor tell a
  // subscriber.
  Life().OnPropertyChanged.Subscribe([] { ADD_FAILURE(); });
  Life().SetProperty(21, 1);
  EXPECT_EQ(Life().TryGetProperty(21), std::nullopt);
}

TEST_F(LifeRulesTest, TheStartAppliesIdentityThenTalentsThenTheRelative) {
  Start({.talents = R"([{"ID": 301, "Order": 1, "NaturalGiftType": 3, "TriggerParamData": "[4]<0",
                         "UpdateParamData": "[4]+5,[5]+5"},
                        {"ID": 302, "Order": 2, "NaturalGiftType": 1, "UpdateParamData": "[6]+1"},
                        {"ID": 303, "Order": 3, "NaturalGiftType": 7, "UpdateParamData": "[6]+1"}])",
         .identities = R"([{"ID": 1, "InitAttribute": "[4]=Set[20,0,1];[6]=Set[30]"}])",
         .relatives = R"([{"ID": 202, "InitAttribute": "[5]=Set[9]", "Away": 1}])"});
  // The second life must end at the same numbers, so what the first one added may not linger in
  // the tables.
  for (int life = 0; life < 2; ++life) {
    Game().InitGame();
    Game().ShareCount = Game().LookAdCount = 1;
    Life().RandomPlayerIdentity();
    Life().ResetSelectNaturalGift({301, 301, 302, 303, 999});
    Game().StartGame();
    // 4 shows that the identity comes before the talents: 20 + 5 = 25, where the other order would
    // leave 20. 5 shows that the relative comes last, as its 9 replaces what 301 added. 301 counts
    // once though chosen twice, and its unmet condition does not hold it back. 302 and 303 add
    // nothing at this point, so 6 stays 30.
    EXPECT_THAT(Properties({4, 5, 6, 8, 9}), ElementsAre(25, 9, 30, 202, 1));
    EXPECT_EQ(Game().ShareCount + Game().LookAdCount, 0);
  }
  EXPECT_EQ(Game().Tables().NaturalGiftDataDic.at(303).GetFixPropertyValue(6), 0);
}

TEST_F(LifeRulesTest, AnEventTalentWaitsForItsConditionAndFiresOnce) {
  Start({.talents = R"([
      {"ID": 301, "Order": 1, "NaturalGiftType": 1, "TriggerParamData": "[4]<10", "UpdateParamData": "[5]+1"},
      {"ID": 302, "Order": 2, "NaturalGiftType": 2, "UpdateParamData": "[6]+1"}])"});
  Game().InitGame();
  Life().ResetSelectNaturalGift({301, 302});
  Game().StartEvent();
  // 301 still waits for 4 to fall below 10. 302 has no condition but does not act when an event
  // starts, so its point in the loop below comes from EndEvent. The loop runs twice because a
  // talent that fired again would give 52.
  EXPECT_THAT(Properties({5, 6}), ElementsAre(50, 50));
  Life().SetProperty(4, 1);
  for (int event = 0; event < 2; ++event) {
    Game().StartEvent();
    Game().EndEvent();
  }
  EXPECT_THAT(Properties({5, 6}), ElementsAre(51, 51));
}

TEST_F(LifeRulesTest, TheRelativeIsOneThatTheMostUrgentEventsAskFor) {
  Start({.events = R"([{"ID": "plain", "TriggerParamData": "[8]=201|[8]=204,[4]<0"},
                       {"ID": "fine", "TriggerParamData": "[8]=202", "FineWork": true},
                       {"ID": "special", "TriggerParamData": "[8]=203", "SpecialSelect": "1,1"}])",
         .relatives = R"([{"ID": 201, "Away": 1, "InitAttribute": "[7]=Set[4]"}, {"ID": 202}, {"ID": 203}])"});
  const auto wanted = [this] { return Game().StartGame_CheckFineWorkRelativeIdentity(Life()); };
  // Were the choice open among the three relatives, ten times 203 in a row would come up once in
  // 3^10 = 59,049 runs.
  for (int life = 0; life < 10; ++life) {
    Game().InitGame();
    Game().StartGame();
    EXPECT_EQ(Life().GetProperty(8), 203);
  }
  // With the random count at 1 special no longer asks, and fine takes over. Once fine has been
  // played as well, the three relatives are open; 204 stays out, having no row.
  Save().GameRundomCount = 1;
  EXPECT_THAT(wanted(), ElementsAre(202));
  Save().AddEventPlayCount("fine");
  EXPECT_THAT(wanted(), ElementsAre(201, 202, 203));

  // One that is set beforehand stays, and so does the side.
  Game().InitGame();
  Life().SetProperty(8, 201);
  Game().StartGame();
  // The InitAttribute of the relative still applies, hence the 4, but its Away does not reach
  // property 9.
  EXPECT_THAT(Properties({8, 9, 7}), ElementsAre(201, 0, 4));
}

// Whether or not a portrait shows it, the life's first event says where the gauge starts; no later one moves it.
TEST_F(LifeRulesTest, TheFirstEventOfALifeStartsTheGaugeAndAChoiceMovesIt) {
  Start({.events = R"([{"ID": "a", "LevelPropertyType": 28, "LevelPropertyInitValue": 4, "RedFlowerFixProperty": 2,
                        "UpdateParamData": "甲^^[28]+3;乙^^[4]-5"},
                       {"ID": "b", "LevelPropertyType": 7, "LevelPropertyInitValue": 9, "UpdateParamData": "丙;丁"}])"});
  Game().InitGame();
  FileData::FightRecord record{.RelativeIdentity = 201, .EndRound = 3};
  record.FightDatas.push_back({.EventDataIds = {"a", "b"}});
  LifeCourse course(Game(), Game().runningData, record);
  course.OpenHalf();
  // Opening the half makes no gauge yet; the first GetNextEvent does.
  EXPECT_FALSE(course.GetGauge());

  const EventData* first = course.GetNextEvent(nullptr);
  ASSERT_TRUE(first);
  ASSERT_TRUE(course.GetGauge());
  EXPECT_EQ(course.GetGauge()->property, RunningData::Favorability);
  EXPECT_EQ(course.GetGauge()->redFlowerFix, 2);
  EXPECT_THAT(Properties({RunningData::Favorability, RunningData::TargetHPType}), ElementsAre(4, 28));

  // The part after the second ^ is what a choice changes: 甲 adds 3 to the start of 4, which gives
  // 7.
  const EventData::Ask& kind = first->AskCollection().front();
  course.Take(kind);
  EXPECT_EQ(Life().GetProperty(RunningData::Favorability), 7);
  EXPECT_TRUE(Save().IsSelectedAsk(kind));

  ASSERT_TRUE(course.AdvanceAfter(*first, &kind));
  // b names property 7 and a start of 9, yet the gauge stays on 28 with the 7 points it had.
  ASSERT_TRUE(course.GetNextEvent(nullptr));
  EXPECT_EQ(course.GetGauge()->property, RunningData::Favorability);
  EXPECT_THAT(Properties({RunningData::Favorability, RunningData::Arrogance, RunningData::TargetHPType}),
              ElementsAre(7, 0, 28));
}

// What an ad or a flower gives in the middle of a life: a locked choice carries its talents from then on, and a red
// flower moves the gauge by what the event says, within the gauge's range. Neither touches a life being set up, nor a
// property that the life does not have.
TEST_F(LifeRulesTest, ATriedOutChoiceCarriesItsTalentsAndARedFlowerMovesTheGauge) {
  Start({.properties = {{RunningData::Favorability, "Set[0,0,9]"}, {21, std::nullopt}},
         .events = R"([{"ID": "a", "UpdateParamData": "甲^[303]=1^[4]+1;乙^^[4]-1"}])"});
  Game().InitGame();
  const EventData::Ask& locked = Game().Tables().EventDataDic.Find("a")->AskCollection().front();
  const auto opens = [&] { return locked.AskTriggerParam->CheckPass(&Life()); };
  // The life is still in its Init state, so this changes nothing. In Play the same call sets 303
  // to 1, which is what the choice asks for.
  LiftRequirement(locked, Life());
  EXPECT_FALSE(opens());
  Life().GameState = ITransfer::GameStateType::Play;
  LiftRequirement(locked, Life());
  EXPECT_TRUE(opens());
  EXPECT_EQ(Life().GetProperty(303), 1);

  Life().SetProperty(RunningData::Favorability, 4);
  GiveRedFlower({.property = RunningData::Favorability, .redFlowerFix = 3}, Life());
  EXPECT_EQ(Life().GetProperty(RunningData::Favorability), 7);
  // 7 - 20 would be -13; the range of 0 to 9 stops it at 0.
  GiveRedFlower({.property = RunningData::Favorability, .redFlowerFix = -20}, Life());
  EXPECT_EQ(Life().GetProperty(RunningData::Favorability), 0);
  GiveRedFlower({.property = 21, .redFlowerFix = 3}, Life());
  EXPECT_EQ(Life().TryGetProperty(21), std::nullopt);
}

TEST_F(LifeRulesTest, TheEndOfAHalfCountsUnlocksAndSaves) {
  Start({.events = R"([{"ID": "a", "UpdateParamData": "x", "Next": "a1"}, {"ID": "elsewhere"}])",
         .followUps = R"([{"ID": "a1"}])",
         .talents = R"([{"ID": 301, "Order": 1, "UnlockCondition": "[13]>1,[24]>0,event_all_pass=a", "GetRate": 1}])"});
  Game().InitGame();
  Save().PassEvent("elsewhere");
  Life().AddEventData("a");
  Life().AddEventData("a");
  Save().PassEvent("a");
  Life().SetProperty(18, -2);

  // The family of a is a and a1, and a1 has not been passed, so the family is incomplete and
  // event_all_pass=a fails. elsewhere was passed but did not happen in this life, so it is not
  // reported.
  const HalfResult first = Game().StopGame(true, false);
  EXPECT_THAT(first.eventAllAPasses, IsEmpty());
  EXPECT_THAT(first.naturalGiftIds, IsEmpty());

  Save().PassEvent("a1");
  // The half has to be counted before the unlocks are checked: [13]>1 holds only with this second
  // half in the count.
  const HalfResult second = Game().StopGame(true, false);
  EXPECT_THAT(second.eventAllAPasses, ElementsAre(Game().Tables().EventDataDic.Find("a")));
  EXPECT_THAT(second.naturalGiftIds, ElementsAre(301));

  // A finished family and a talent are reported once. The first false leaves the random count
  // alone, hence 3 halves but 2 random ones below.
  const HalfResult replay = Game().StopGame(false, false);
  EXPECT_TRUE(replay.eventAllAPasses.empty() && replay.naturalGiftIds.empty());
  EXPECT_THAT(Screens().sounds, ElementsAre("endSound", "endSound", "endSound"));

  Restart();
  Start();
  EXPECT_THAT((std::vector{Save().GameCount, Save().GameRundomCount, Save().LastOutInTendency}), ElementsAre(3, 2, -2));
  EXPECT_THAT(Save().NaturalGiftIds_RedPoint, ElementsAre(301));
  EXPECT_TRUE(Save().Tipped);
}

TEST_F(LifeRulesTest, TemplatesSpeakOfTheRunningLife) {
  Start({.identities = R"([{"ID": 2, "Identity": "学生"}, {"ID": 3, "Identity": "程序员"}])"});
  // For identity 2 the entry with two carets wins over 2^X. Identity 3 has no entry but a row in
  // the table, so its name appears; 9 has neither and takes the last item, Z.
  const char* byIdentity = "$[[identity,2^X,1^W,2^^Y,Z]]";
  // A text is a template only behind a leading $. An unknown name or an empty pair of brackets
  // vanishes, while braces and an unclosed [[ stay. In the last row the inner [[ is the one that
  // counts, so the outer one stays as text, and the $ inside the item is dropped.
  const struct {
    const char* text;
    int sex, identity;
    const char* expected;
  } cases[] = {
      {"$A[[sex,哥,姐]]B", 0, 2, "A哥B"},
      {"$A[[sex,哥,姐]]B", 1, 2, "A姐B"},
      {"A[[sex,哥,姐]]B", 1, 2, "A[[sex,哥,姐]]B"},
      {byIdentity, 0, 2, "Y"},
      {byIdentity, 0, 3, "程序员"},
      {byIdentity, 0, 9, "Z"},
      {"$", 0, 2, ""},
      {"${0}[[sex,,只有一个]][[]][[other,a,b]]{}[[open", 0, 2, "{0}{}[[open"},
      {"$[[a\n[[sex,$哥,姐]]]", 0, 2, "[[a\n哥]"},
  };
  for (const auto& [text, sex, identity, expected] : cases) {
    Game().InitGame();
    Life().SetProperty(RunningData::Sex, sex);
    Life().SetProperty(RunningData::PlayerIdentity, identity);
    EXPECT_EQ(Multilingualism::Instance().GetValue(text, true), expected) << text;
  }
}

TEST_F(LifeRulesTest, AchievementConditionsOfEveryType) {
  Start(test::Tables{});
  Save() = FileData::FromJson(R"({"GameCount": 12, "NaturalGiftIds": [301],
      "NarrationCounts": [{"ID": 7, "Count": 2}, {"ID": 8, "Count": 1}], "EventCounts": [{"ID": "a", "Count": 4}]})");
  Game().InitGame();
  // In type 1 the third item names the property to show and the fourth the target: 13 holds the 12
  // games, so 12 of 10. In types 3 and 4 the last item is the target and the counts of the IDs
  // before it are added: 2 + 1 + 0 = 3 of 4. A lone 7 is therefore a target without IDs.
  const struct {
    int type;
    const char* condition;
    AchievementData::Progress expected;
  } cases[] = {
      {1, "[13]>9, TRUE,13,10", {true, 12, 10}},
      {1, "[13]>9,[13]<0", {true, 1, 0}},
      {1, "[4]>0,true", {false, 0, -1}},
      {2, "301", {true, 1, 0}},
      {2, "302", {false, 0, 0}},
      {3, "7,8,9,4", {false, 3, 4}},
      {3, "7", {false, 0, 7}},
      {4, "a,b,4", {true, 4, 4}},
      {5, "[4]>0,[13]=12", {true, 1, 0}},
      {6, "", {false, 0, 0}},
  };
  for (const auto& [type, condition, expected] : cases) {
    const AchievementData achievement({.ConditionType = type, .Condition = condition});
    EXPECT_EQ(achievement.CheckPass(Save(), Save().GetFileDataTransfer(), &Life()), expected) << condition;
  }
  EXPECT_FALSE(AchievementData({.ConditionType = 5}).CheckPass(Save(), Life(), nullptr).passed);
}

}  // namespace
