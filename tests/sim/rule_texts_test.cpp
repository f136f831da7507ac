/*
 * Checks how the short rule texts of the game's tables are parsed and evaluated: conditions,
 * effects, initial values, attribute lists, event rows, special selects and rate formulas. Tests
 * parse a text into its object and mostly run it against the life and the save that the fixture
 * started, so many expected numbers rest on the fixture's starting values and its three talents.
 * Malformed pieces are mixed in to pin which ones are dropped, which are logged and what the
 * remaining ones still yield.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "sim_support/sim.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// A life with mood 4, confidence 0 and wealth 100.
class RuleTexts : public test::SimTest {
 protected:
  // None of the three talents has an unlock condition, so the save owns all 3 from the start, and
  // the rate test counts on that. The values are written last, over whatever InitGame gave the
  // life.
  RuleTexts() {
    Start({.talents = R"([{"ID": 301, "Order": 1}, {"ID": 302, "Order": 2}, {"ID": 303, "Order": 3}])"});
    Game().InitGame();
    UpdateDataParam("[4]=4,[5]=0,[6]=100").UpdateData(Life());
  }
};

TEST_F(RuleTexts, ConditionsHoldAndScore) {
  // Ids are compared whole: with E12 passed, E1 still fails. The score counts the atoms that hold,
  // even in a failing alternative, so "[4]=4,[5]>0" scores 1. Scores of alternatives are not
  // added: "[4]>0,[5]>0|[6]>99" has one true atom on each side and scores 1.
  Save().EventAllPassIds = {"E12"};
  const struct {
    const char* text;
    bool holds;
    int score;
  } cases[] = {
      {"", true, 0},
      {"[4]<5", true, 1},
      {"[4]<4", false, 0},
      {"[4]＜5,[4]＞3", true, 2},
      {"[ 4 ]  > -3 ", true, 1},
      {"[4]=4,[5]>0", false, 1},
      {"[4]>0,[5]>0|[6]>99", true, 1},
      {"[5]>0|", true, 0},
      {"[99]=0", false, 0},
      {"event_all_pass=E12,[4]=4", true, 2},
      {"event_all_pass=E1", false, 0},
      // Dropped atoms leave an alternative that always holds.
      {"[4]>=5", true, 0},
      {"[4]>,[x]=1,[]=1,]4[=1,[4]\t>9,[4]>99999999999,[4]", true, 0},
      {"event_all_pass = E1", true, 0},
  };
  for (const auto& [text, holds, score] : cases) {
    const CompareDataParam condition(text);
    EXPECT_EQ(condition.CheckPass(&Life()), holds) << text;
    EXPECT_EQ(condition.CheckPassCount(&Life()), score) << text;
    // Without a target even the empty text fails, although it holds for any life here.
    EXPECT_FALSE(condition.CheckPass(nullptr)) << text;
  }
}

// The check of a passed family asks the save that is loaded when the condition is evaluated, not when it is read.
using RuleTextsBeforeStart = test::SimTest;

TEST_F(RuleTextsBeforeStart, AnAllPassCheckAsksTheSaveOfTheMomentOfEvaluation) {
  const CompareDataParam condition("event_all_pass=E12");
  // This record was never loaded, so a pass can only come from the loaded save, not from the view
  // handed in.
  const FileData homeless;
  const FileDataTransfer view = homeless.GetFileDataTransfer();
  EXPECT_FALSE(condition.CheckPass(&view));
  EXPECT_EQ(condition.CheckPassCount(&view), 0);

  Start();
  EXPECT_FALSE(condition.CheckPass(&view));
  Save().EventAllPassIds = {"E1", "E12"};
  EXPECT_TRUE(condition.CheckPass(&view));
  EXPECT_EQ(condition.CheckPassCount(&view), 1);
  Game().ClearFileData();
  EXPECT_FALSE(condition.CheckPass(&view));
}

TEST_F(RuleTexts, AnIgnoredPropertyMayHaveAnyValueButMustExist) {
  const int ignored[] = {4, 99};
  EXPECT_TRUE(CompareDataParam("[4]=1").CheckPass(&Life(), ignored));
  EXPECT_FALSE(CompareDataParam("[99]=1").CheckPass(&Life(), ignored));
}

TEST_F(RuleTexts, ConditionsTellWhatTheyAskFor) {
  const CompareDataParam relatives("[8]=201,[8]=9|[8]>202,[5]>0|[4]=4|[8]=201");
  // One value per alternative: its first atom on property 8, whatever the operator. The third
  // alternative has none and adds nothing, and the repeated 201 stays.
  EXPECT_THAT(relatives.CheckTargetPropertyValue(8), ElementsAre(201, 202, 201));
  // Here the other atoms must hold. [5]>0 fails at confidence 0, so 202 drops out.
  EXPECT_THAT(relatives.CheckPassIgnoreTargetPropertyValue(&Life(), 8), ElementsAre(201, 201));
  EXPECT_THAT(relatives.GetEqualsProperties(), ElementsAre(8, 4));
  // The range 300 to 400 includes both ends, so 299 and 401 fall outside. The first alternative
  // reports 400 and stops before 301, and the second 400 is not repeated.
  EXPECT_THAT(CompareDataParam("[299]=1,[400]=1,[301]=1|[401]=1|[300]>0|[400]=1").CheckPropertyIDRange(300, 100),
              ElementsAre(400, 300));
}

TEST_F(RuleTexts, EffectsApplyOneAfterAnotherAndAreAnnounced) {
  std::vector<std::vector<int>> writes;
  Life().OnPropertyChanged.Subscribe([&](ITransfer&, int id, int from, int to) { writes.push_back({id, from, to}); });
  // Three pieces write nothing: the unknown operator *, the missing property 99 and the full-width
  // equals sign. Each effect starts from the previous result, 4 to 9 to 7. 95 + 50 is capped at
  // 100, and setting 100 over 100 is still announced.
  UpdateDataParam("[4]+5,[4] -2,[4]*2,[99]=1,[4]＝1,[6]+-5,[6]+50,[6]=100").UpdateData(Life());
  EXPECT_EQ(writes, (std::vector<std::vector<int>>{{4, 4, 9}, {4, 9, 7}, {6, 100, 95}, {6, 95, 100}, {6, 100, 100}}));

  // The first + or - on the property decides, so -4 is returned and +9 is not added. An assignment
  // does not count, which leaves 0 when nothing else is there.
  EXPECT_EQ(UpdateDataParam("[6]=3,[4]+1,[6]-4,[6]+9").GetFixValue(6), -4);
  EXPECT_EQ(UpdateDataParam("[6]=3").GetFixValue(6), 0);
}

TEST_F(RuleTexts, SumsSaturateInsteadOfWrapping) {
  // The sum is saturated first and bounded afterwards: 4 + 2147483647 would turn negative if it
  // wrapped, but ends at the upper bound 100. 5 minus the smallest int stops at IntMax, and -5 -
  // 2147483647 stops at IntMin.
  UpdateDataParam("[4]+2147483647,[14]=5,[14]--2147483648,[21]=-5,[21]-2147483647").UpdateData(Life());
  EXPECT_EQ(Life().GetProperty(4), 100);
  EXPECT_EQ(Life().GetProperty(14), IntMax);
  EXPECT_EQ(Life().GetProperty(21), IntMin);
}

TEST_F(RuleTexts, InitialValuesAndBounds) {
  const struct {
    const char* text;
    std::set<int> values;
    std::optional<int> min, max;
  } cases[] = {
      {"Set[5,0,10]", {5}, 0, 10},      {"Set[,0,10]", {0}, 0, 10},
      {"Set[50,,10]", {50}, {}, 10},    {"Random[1,3]", {1, 2, 3}, {}, {}},
      {"Random[1,x,-1,9]", {0}, -1, 9}, {"Rand[1,3]", {0}, {}, {}},
      {"Random[1,3]Set", {1}, 3, {}},   {"Set[]", {0}, {}, {}},
      {"Random[3,1]", {3}, {}, {}},     {"Random[2147483647,2147483647]", {IntMax}, {}, {}},
  };
  for (const auto& [text, values, min, max] : cases) {
    const InitDataParam param(text);
    std::set<int> drawn;
    // If 1, 2 and 3 are equally likely, 60 draws miss one of them with a chance of about 3 ×
    // (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i) drawn.insert(param.GetInitPropertyValue());
    EXPECT_EQ(drawn, values) << text;
    EXPECT_EQ(param.TryGetMinValue(), min) << text;
    EXPECT_EQ(param.TryGetMaxValue(), max) << text;
  }

  std::vector<std::pair<int, int>> attributes;
  // Entries without exactly one = or without a bracketed id are skipped. A repeated id keeps its
  // first place but takes the last value, so 6 comes first with 3.
  for (const auto& [id, value] : ParseAttributes("[6]=Set[1];oops;[4]=Set[2];[5]=a=b;[6]=Set[3];7=Set[4]")) {
    attributes.emplace_back(id, value.GetInitPropertyValue());
  }
  EXPECT_THAT(attributes, ElementsAre(std::pair(6, 3), std::pair(4, 2)));
}

TEST_F(RuleTexts, AnEventRowBecomesLinesAndChoices) {
  // The leading digit of each piece between = signs is the speaker. "oops" has none and is logged,
  // while the empty piece gives no line. Next is matched to choices by position, so its empty
  // first entry belongs to "a" and "next" to "b".
  const EventData event(EventStruct{.ID = "e",
                                    .Question = "1吃了吗=oops==0=2旁白",
                                    .UpdateParamData = "a^[4]>0^[4]-1;b^^^tip^answer^ding^Hearts^extra;",
                                    .Next = ";next"});
  EXPECT_THAT(event.Questions(), ElementsAre(TalkLine{1, "吃了吗"}, TalkLine{0, ""}, TalkLine{2, "旁白"}));
  EXPECT_TRUE(Logged("解析Event[e]出错:\r\noops"));
  EXPECT_THAT(EventData(EventStruct{.ID = "silent"}).Questions(), IsEmpty());
  EXPECT_TRUE(Logged("解析Event[silent]出错:\r\n"));

  const auto asks = event.AskCollection();
  // The trailing semicolon makes a third, empty choice, whereas an empty text makes none.
  ASSERT_EQ(asks.size(), 3U);
  EXPECT_EQ(asks[0].AskTriggerParam->Param(), "[4]>0");
  EXPECT_THAT((std::vector{asks[1].AskTitle, asks[1].AskTip, asks[1].AskResultLanguage, asks[1].AskSoundName,
                           asks[1].AskEffectName, asks[1].NextEventID}),
              ElementsAre("b", "tip", "answer", "ding", "Hearts", "next"));
  EXPECT_FALSE(asks[2].AskTriggerParam || asks[2].AskUpdateParam);

  // Only choice 0 changes the life, from 4 to 3. Indexes -1 and 3 are out of range and do nothing,
  // and choice 2 has no effect.
  for (const int index : {-1, 0, 2, 3}) event.SelectAsk(index, Life());
  EXPECT_EQ(Life().GetProperty(4), 3);
  EXPECT_THAT(EventData(EventStruct{}).AskCollection(), IsEmpty());
}

TEST_F(RuleTexts, ReplacedChoicesAreNumberedAnew) {
  EventData event(EventStruct{.UpdateParamData = "a;b"});
  event.UpdateAsk({event.AskCollection()[1], EventData::Ask(event, "c", "")});
  EXPECT_EQ(event.AskCollection()[0].Index(), 0);
  EXPECT_EQ(event.AskCollection()[1].Index(), 1);
}

TEST_F(RuleTexts, SpecialSelectsCountTheComingHalfAndTheChosenTalents) {
  Life().ResetSelectNaturalGift({301, 302});
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"1,1,4", {0, 3}}, {"2,3", {2, 5}},        {"2,2;;1,4,5", {3}}, {"3,302,301;2,6", {5}},
      {"3,301,303", {}}, {"3;9,1;2,0;1,1", {0}}, {"2,0;2", {}},
  };
  // Kind 1 lists halves, kind 2 gives a period and kind 3 names talents that must all be chosen;
  // groups are joined by AND. The coming half is the count plus one, so "2,2;;1,4,5" needs an even
  // half that is 4 or 5, which is half 4, at count 3.
  for (const auto& [text, expected] : cases) {
    const EventData event(EventStruct{.SpecialSelect = text});
    std::vector<int> holdsAfter;
    for (Save().GameRundomCount = 0; Save().GameRundomCount < 6; ++Save().GameRundomCount) {
      if (event.CheckSpeicalSelect(&Life(), &Save())) holdsAfter.push_back(Save().GameRundomCount);
    }
    EXPECT_EQ(holdsAfter, expected) << text;
  }
  EXPECT_FALSE(EventData(EventStruct{.SpecialSelect = "2,0"}).HasSpecialSelect());
  EXPECT_FALSE(EventData(EventStruct{.SpecialSelect = "3"}).CheckSpeicalSelect(&Life(), nullptr));
}

TEST_F(RuleTexts, ARateFollowsTheTalentCountsWrittenIntoItsText) {
  // Counts are pasted in as text before the sum is worked out, so "2[RecordTagCount]" with 3 owned
  // talents reads 23. Later, with 2 owned and 2 chosen, the first formula gives 2/2 + 2*10 = 21.
  const EventData sum(EventStruct{.SelectRateParam = "[RecordTagCount]/2+[SelectTagCount]*10"});
  const EventData digits(EventStruct{.SelectRateParam = "2[RecordTagCount]"});
  const EventData joined(EventStruct{.SelectRateParam = "[RecordTagCount][SelectTagCount]"});
  EXPECT_EQ(sum.GetEventRate(Life(), &Save()), 1.5F);
  EXPECT_EQ(digits.GetEventRate(Life(), &Save()), 23);
  EXPECT_EQ(joined.GetEventRate(Life(), &Save()), 30);
  Life().ResetSelectNaturalGift({301, 302});
  Save().NaturalGiftIds.pop_back();
  EXPECT_EQ(sum.GetEventRate(Life(), &Save()), 21);
  EXPECT_EQ(digits.GetEventRate(Life(), &Save()), 22);
  EXPECT_EQ(joined.GetEventRate(Life(), &Save()), 22);
  EXPECT_EQ(sum.GetEventRate(Life(), nullptr), 20);  // No save, no talents owned.

  // A formula that fails or does not fit falls back to a rate of 1. Two evaluations sum to 2 but
  // log a single error.
  for (const char* broken : {"2+", "1/0", "1e300"}) {
    const EventData other(EventStruct{.SelectRateParam = broken});
    EXPECT_EQ(other.GetEventRate(Life(), &Save()) + other.GetEventRate(Life(), &Save()), 2) << broken;
    EXPECT_EQ(TakeErrors().size(), 1U) << broken;
  }
}

}  // namespace
