/*
 * Plays the game's random draws many times over small tables written as JSON and compares how
 * often each outcome comes with shares worked out by hand. Every test first calls Begin, which
 * loads its tables and sets up a life, then changes the life or the save and draws again to see
 * the odds move. The odds helpers put a drawing function and its expected shares through one
 * statistical check. Tests of fixed rules, such as what an offer keeps, assert exact results
 * instead.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/random.h"
#include "framework/tools/list_tools.h"
#include "sim/life/event_draw.h"
#include "sim/rules/lists.h"
#include "sim_support/sim.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Odds = std::map<std::string, double>;

class Draws : public test::SimTest {
 protected:
  // The tables must be loaded before InitGame, which deals the first talent offer from them.
  // Changes to the life or the save therefore come after this call.
  void Begin(const test::Tables& tables) {
    Start(tables);
    Game().InitGame();
  }

  // Nothing else may ever come, and each share must lie within four standard deviations.
  static void ExpectOdds(const std::function<std::string()>& draw, const Odds& expected) {
    constexpr int Runs = 4000;
    Odds counts;
    // The draws share one life and save, so a drawing function must leave the odds as it found
    // them or undo its own changes first.
    for (int i = 0; i < Runs; ++i) ++counts[draw()];
    for (const auto& [outcome, count] : counts) EXPECT_TRUE(expected.contains(outcome)) << outcome;
    for (const auto& [outcome, p] : expected) {
      // At p = 0.5 the tolerance is 4 * sqrt(0.25 / 4000), about 0.032. At p = 1 it is 0, so every
      // run must agree. An expected outcome that never came is read from the map as 0 and fails
      // unless its share is tiny.
      EXPECT_NEAR(counts[outcome] / Runs, p, 4 * std::sqrt(p * (1 - p) / Runs)) << outcome;
    }
  }

  void ExpectEventOdds(const Odds& expected) {
    // The result is dereferenced unchecked, so the tables need at least one event that can be
    // drawn.
    ExpectOdds([this] { return DrawEvent(Game().Tables(), Life(), Save())->EventStruct.ID; }, expected);
  }

  void ExpectEndingOdds(const Odds& expected) {
    ExpectOdds([this] { return Game().GetNarrationData(GameTimingType::GameEnd)->NarrationStruct.name; }, expected);
  }

  void ExpectOfferOdds(int size, const Odds& expected) {
    ExpectOdds([&] { return fmt::format("{}", fmt::join(Game().GetInitNaturalGifts(size), ",")); }, expected);
  }
};

TEST_F(Draws, EachPlaceInTheRankingHalvesAnEventsChance) {
  Begin({.events = R"([{"ID": "low", "TendencyParamData": "[4]>0,[5]<0"},
                       {"ID": "a", "TendencyParamData": "[4]>0,[5]>0"}, {"ID": "b", "TendencyParamData": "[4]>0,[6]>0"},
                       {"ID": "closed", "TriggerParamData": "[4]<0"}, {"ID": "unlisted", "FindType": 1}])",
         .followUps = R"([{"ID": "sub"}])"});
  // Places weigh 1, 1/2 and 1/4, which makes shares of 4/7, 2/7 and 1/7. Both conditions of "a"
  // and "b" hold, so they tie for the first two places and average 3/7 each. "low" meets one of
  // its two and comes third.
  ExpectEventOdds({{"a", 3 / 7.0}, {"b", 3 / 7.0}, {"low", 1 / 7.0}});

  Save().AddEventPlayCount("a");
  // One earlier play breaks the tie: "b" is now always first and "a" second, yet "a" still
  // outranks "low", whose fit is worse.
  ExpectEventOdds({{"b", 4 / 7.0}, {"a", 2 / 7.0}, {"low", 1 / 7.0}});
}

// Halving 150 times leaves no weight at all, so the one that every other outranks comes only when no event weighs.
TEST_F(Draws, TheHundredAndFiftyFirstPlaceWeighsNothing) {
  constexpr int Fresh = 150;
  std::vector<std::string> rows{R"({"ID": "worn", "SelectRateParam": "[SelectTagCount]"})"};
  for (int i = 0; i < Fresh; ++i)
    rows.push_back(fmt::format(R"({{"ID": "e{}", "SelectRateParam": "[SelectTagCount]"}})", i));
  Begin({.events = fmt::format("[{}]", fmt::join(rows, ","))});
  Save().AddEventPlayCount("worn");

  int worn = 0;
  // With one talent chosen, the rate [SelectTagCount] is above zero, so rank decides. "worn" has
  // been played once and stands behind 150 unplayed events.
  Life().ResetSelectNaturalGift({301});
  for (int i = 0; i < 2000; ++i) worn += DrawEvent(Game().Tables(), Life(), Save())->EventStruct.ID == "worn";
  EXPECT_EQ(worn, 0);

  // Without talents every rate is zero and the draw turns even, which gives "worn" 1 chance in
  // 151, about 26 of the 4000 runs.
  Life().ResetSelectNaturalGift({});
  ExpectOdds([this] { return DrawEvent(Game().Tables(), Life(), Save())->EventStruct.ID == "worn" ? "worn" : "other"; },
             {{"worn", 1.0 / (Fresh + 1)}, {"other", Fresh / (Fresh + 1.0)}});
}

TEST_F(Draws, ChoicesForTheLifesTalentsOutrankThePlayCount) {
  Begin({.events = R"([{"ID": "fresh"}, {"ID": "fitting", "UpdateParamData": "x", "Next": "sub"}])",
         .followUps = R"([{"ID": "sub", "UpdateParamData": "x^[301]=1"}])"});
  Save().AddEventPlayCount("fitting");
  // The condition sits on the choice of the follow-up "sub", not on "fitting" itself. While talent
  // 301 is absent, the earlier play puts "fitting" second, with weights 1 and 1/2.
  ExpectEventOdds({{"fresh", 2 / 3.0}, {"fitting", 1 / 3.0}});
  Life().SetProperty(301, 1);
  ExpectEventOdds({{"fitting", 2 / 3.0}, {"fresh", 1 / 3.0}});
}

TEST_F(Draws, RatesScaleTheWeightsAndAllZeroMeansEven) {
  Begin({.events = R"([{"ID": "a", "TendencyParamData": "[4]>0,[5]>0", "SelectRateParam": "0"},
                       {"ID": "b", "TendencyParamData": "[4]>0", "SelectRateParam": "[SelectTagCount]"},
                       {"ID": "c", "SelectRateParam": "6*[SelectTagCount]"}])"});
  // No talent is chosen, so [SelectTagCount] is 0 and all three rates are zero.
  ExpectEventOdds({{"a", 1 / 3.0}, {"b", 1 / 3.0}, {"c", 1 / 3.0}});
  Life().ResetSelectNaturalGift({301});
  // Ranks give a, b and c the weights 1, 1/2 and 1/4, and the rates 0, 1 and 6 turn them into 0,
  // 0.5 and 1.5. Hence 0.25 and 0.75, while "a" must not come at all despite its first place.
  ExpectEventOdds({{"b", 0.25}, {"c", 0.75}});
}

TEST_F(Draws, SpecialSelectsGoFirstThenUnplayedFineWorkAndNothingComesTwice) {
  Begin({.events = R"([{"ID": "plain", "TendencyParamData": "[4]>0"}, {"ID": "fine", "FineWork": true},
                       {"ID": "special", "SpecialSelect": "1,1"},
                       {"ID": "both", "SpecialSelect": "1,1", "FineWork": true}])"});
  while (Game().GetEvent(nullptr, true)) continue;
  // GetEvent records what it returns in the life, unlike the bare DrawEvent, so the loop ends once
  // all four have come.
  EXPECT_THAT(Life().EventDatas(), ElementsAre("both", "special", "fine", "plain"));

  Game().InitGame();
  Save().GameRundomCount = 1;
  Life().AddEventData("special");
  Life().AddEventData("both");
  Life().AddEventData("unknown");
  Save().AddEventPlayCount("fine");
  // Both special events are already in this life and drop out, and the unknown ID must do no harm.
  // "fine" has been played, so it loses its precedence and is merely second to "plain".
  ExpectEventOdds({{"plain", 2 / 3.0}, {"fine", 1 / 3.0}});
}

TEST_F(Draws, ALinkIsFollowedWhenItsConditionHoldsHoweverOftenItWasVisited) {
  Begin({.events = R"([{"ID": "top", "UpdateParamData": "a;b;c;d", "Next": "open;closed;nowhere"}])",
         .followUps = R"([{"ID": "open"}, {"ID": "closed", "TriggerParamData": "[4]<0"}])"});
  const auto asks = Game().Tables().EventDataDic.at("top").AskCollection();
  // The four choices lead to an open event, one whose trigger fails, an ID that is in no table,
  // and nowhere at all. With true as the second argument, a link that can't be followed gives
  // null. The final 0 repeats a visited link.
  for (const int index : {0, 1, 2, 3, 0}) EXPECT_EQ(Game().GetEvent(&asks[index], true) != nullptr, index == 0);
  // With false, the closed link gives way to an ordinary draw. "top" is the one candidate, since
  // follow-ups are reached through links alone.
  Game().GetEvent(&asks[1], false);
  EXPECT_THAT(Life().EventDatas(), ElementsAre("open", "open", "top"));
}

TEST_F(Draws, NarrationsGoByUnseenThenFitThenPriority) {
  Begin({.narrations = R"([
      {"ID": 1, "name": "rare", "Type": 2, "Condition": "[4]>0", "PriorityLevel": 1},
      {"ID": 2, "name": "usual", "Type": 2, "Condition": "[5]>0", "PriorityLevel": 3},
      {"ID": 3, "name": "loose", "Type": 2}, {"ID": 4, "name": "vague", "Type": 2},
      {"ID": 5, "name": "closed", "Type": 2, "Condition": "[4]>0,[5]>0,[6]<0", "PriorityLevel": 9},
      {"ID": 6, "name": "never", "Type": 3, "Condition": "[4]>0,[5]>0", "PriorityLevel": 9}])"});
  EXPECT_EQ(Game().GetNarrationData(GameTimingType::GameStart), nullptr);
  // "usual" and "rare" each meet one condition, so priorities 3 and 1 share the draw. "closed"
  // fails one of its three conditions and "never" has another type, so their high priorities count
  // for nothing.
  ExpectEndingOdds({{"usual", 0.75}, {"rare", 0.25}});
  for (const int id : {1, 2}) Save().GetNarration(id);
  // Being unseen outweighs fitting: the two without conditions now come first, evenly. Once all
  // have been seen, fit and priority decide again.
  ExpectEndingOdds({{"loose", 0.5}, {"vague", 0.5}});
  for (const int id : {3, 4}) Save().GetNarration(id);
  ExpectEndingOdds({{"usual", 0.75}, {"rare", 0.25}});
}

// A seeded game plays the same only if the draws take the same numbers from the streams.
TEST_F(Draws, ANarrationWithoutRivalsIsToldWithoutADraw) {
  Begin({.narrations = R"([{"ID": 1, "name": "weighted", "Type": 2, "PriorityLevel": 5},
                           {"ID": 2, "name": "unweighted", "Type": 0}])"});
  constexpr int Span = 1 << 30;
  for (const GameTimingType timing : {GameTimingType::GameEnd, GameTimingType::GameStart}) {
    // Both generators are copied before the call. If the live ones then yield the same next number
    // as their copies, the call took nothing from either stream. The wide span makes a chance
    // match very unlikely.
    engine::Random shared = engine::Random::Shared();
    engine::Random lists = Corvane::Tools::ListTools::DefaultRandom();
    EXPECT_NE(Game().GetNarrationData(timing), nullptr);
    EXPECT_EQ(engine::Random::Shared().Int(0, Span), shared.Int(0, Span));
    EXPECT_EQ(Corvane::Tools::ListTools::DefaultRandom().Int(0, Span), lists.Int(0, Span));
  }
}

TEST_F(Draws, QualityRatesAreComparedOneByOneAndFallBackDownwards) {
  Begin({.config = {{"NaturalGiftRate", "6,3,1"}},
         .talents = R"([{"ID": 301, "Order": 1, "Quality": 0}, {"ID": 302, "Order": 2, "Quality": 1},
                        {"ID": 303, "Order": 3, "Quality": 2}, {"ID": 304, "Order": 4, "Quality": 2},
                        {"ID": 305, "Order": 5, "Quality": 2, "UnlockCondition": "[4]<0"}])"});
  // Of a total of 10, quality 2 has 0.1 and quality 1 has 0.3. The number 0.2 is not below 0.1 but
  // is below 0.3, so it gives 1.
  EXPECT_EQ(Game().GetNaturalGiftQuality(0.2F), 1);
  // The rates are not added up: below 0.1 gives quality 2, from there to 0.3 quality 1, and the
  // remaining 0.7 quality 0. Talents 303 and 304 split their 0.1, and the locked 305 must not
  // appear.
  ExpectOfferOdds(1, {{"301", 0.7}, {"302", 0.2}, {"303", 0.05}, {"304", 0.05}});
  Save().NaturalGiftIds = {301, 303};
  // Quality 1 has no talent here, so its 0.2 falls to quality 0, making 0.9.
  ExpectOfferOdds(1, {{"301", 0.9}, {"303", 0.1}});
  Save().NaturalGiftIds = {302, 303};  // With no quality 0, seven draws in ten take from the whole pool.
  // The 0.7 is split evenly, 0.35 each: 0.2 + 0.35 for 302 and 0.1 + 0.35 for 303.
  ExpectOfferOdds(1, {{"302", 0.55}, {"303", 0.45}});
}

TEST_F(Draws, AnOfferHoldsOnlySoManyOfAnExclusiveGroup) {
  Begin({.talents = R"([{"ID": 301, "Order": 1, "MutexID": [302, 303]}, {"ID": 302, "Order": 2, "MutexID": [301, 303]},
                        {"ID": 303, "Order": 3, "MutexID": [301, 302]}, {"ID": 304, "Order": 4}])"});
  for (int i = 0; i < 50; ++i) {
    const std::vector<int> offer = Game().GetInitNaturalGifts(4);
    // Two of the three exclusive talents fit beside 304, so the offer stays one short of the four
    // asked for.
    EXPECT_EQ(offer.size(), 3U);
    EXPECT_TRUE(Contains(offer, 304));
  }
  const std::vector<int> kept{303, 301};
  const std::vector<int> ignored{304};
  // Kept talents lead the offer in their given order and count towards the group's limit, which
  // shuts out 302.
  EXPECT_THAT(Game().GetInitNaturalGifts(4, kept), ElementsAre(303, 301, 304));
  EXPECT_THAT(Game().GetInitNaturalGifts(4, kept, ignored), ElementsAre(303, 301));
}

TEST_F(Draws, ANewOfferKeepsOnlyTheGivenTalents) {
  Begin({.talents = R"([{"ID": 301, "Order": 1}, {"ID": 302, "Order": 2}, {"ID": 303, "Order": 3}])"});
  EXPECT_THAT(Life().FilteredNaturalGifts(), UnorderedElementsAre(301, 302, 303));
  EXPECT_EQ(Life().TotalNaturalGiftCount(), 3);

  Life().ResetSelectNaturalGift({303, 302});
  Life().SetProperty(RunningData::NaturalGiftFilter, 2);
  Life().ResetFilteredNaturalGift({302});
  EXPECT_THAT(Life().NaturalGifts(), ElementsAre(302));
  // The kept 302 comes first and one more talent is drawn to reach the filter count of 2. The
  // dropped 303 may be dealt again.
  EXPECT_THAT(Life().FilteredNaturalGifts(), ElementsAre(302, testing::AnyOf(301, 303)));

  Life().ResetFilteredNaturalGift();
  EXPECT_THAT(Life().NaturalGifts(), IsEmpty());
  EXPECT_EQ(Life().FilteredNaturalGifts().size(), 2U);
}

// The set panel's ad: a slot and two more talents on offer, up to the most that the configuration allows, the offer
// and the choice kept. Once the life has started it changes nothing.
TEST_F(Draws, AnExtraSlotGrowsTheOfferAroundItsTalentsUpToTheMostAndOnlyInTheSetUp) {
  Begin({.talents = R"([{"ID": 301, "Order": 1}, {"ID": 302, "Order": 2}, {"ID": 303, "Order": 3},
                        {"ID": 304, "Order": 4}, {"ID": 305, "Order": 5}, {"ID": 306, "Order": 6},
                        {"ID": 307, "Order": 7}])"});
  const std::vector<int> offer = Life().FilteredNaturalGifts();
  // The elements are indexed below, so a wrong size has to end the test here.
  ASSERT_EQ(offer.size(), 4U);
  Life().ResetSelectNaturalGift({offer[2], offer[0]});

  ASSERT_TRUE(Game().AddNaturalGiftSlots(Life()));
  EXPECT_EQ(Life().GetProperty(RunningData::NaturalGiftSlot), 4);
  EXPECT_EQ(Life().GetProperty(RunningData::NaturalGiftFilter), 6);
  EXPECT_THAT(Life().FilteredNaturalGifts(), testing::IsSupersetOf(offer));
  EXPECT_EQ(Life().FilteredNaturalGifts().size(), 6U);
  EXPECT_THAT(Life().NaturalGifts(), testing::UnorderedElementsAre(offer[2], offer[0]));

  ASSERT_TRUE(Game().AddNaturalGiftSlots(Life()));
  // The second call still succeeds, but slots and offer already stand at their most, 4 and 6.
  // Seven talents exist, so the pool is not what limits the offer.
  EXPECT_EQ(Life().GetProperty(RunningData::NaturalGiftSlot), 4);
  EXPECT_EQ(Life().GetProperty(RunningData::NaturalGiftFilter), 6);

  // Lowering the slots leaves room to grow, so the refusal below can come only from the state of
  // play.
  Life().SetProperty(RunningData::NaturalGiftSlot, 3);
  Life().GameState = ITransfer::GameStateType::Play;
  const std::vector<int> shown = Life().FilteredNaturalGifts();
  EXPECT_FALSE(Game().AddNaturalGiftSlots(Life()));
  EXPECT_EQ(Life().GetProperty(RunningData::NaturalGiftSlot), 3);
  EXPECT_EQ(Life().FilteredNaturalGifts(), shown);
}

TEST_F(Draws, AnIdentityComesWithASexThatItAllows) {
  Begin({.identities = R"([{"ID": 1, "CanMan": 1, "CanWoman": 1}, {"ID": 2, "CanWoman": 1}, {"ID": 3}])"});
  const auto draw = [this] {
    Life().RandomPlayerIdentity();
    return fmt::format("{}/{}", Life().GetProperty(3), Life().GetProperty(2));
  };
  // Each identity has a third. The first allows both sexes and splits it, the second allows only
  // 1, and the third, which allows neither, gets 0.
  ExpectOdds(draw, {{"1/0", 1 / 6.0}, {"1/1", 1 / 6.0}, {"2/1", 1 / 3.0}, {"3/0", 1 / 3.0}});
}

TEST_F(Draws, ChanceUnlocksOneTalentAtMostAndNoneBesideAnEarnedOne) {
  Begin({.talents = R"([{"ID": 301, "Order": 1, "UnlockCondition": "[4]>0", "GetRate": 0.5},
                        {"ID": 302, "Order": 2, "UnlockCondition": "[4]>0", "GetRate": 0.4},
                        {"ID": 303, "Order": 4, "UnlockCondition": "[14]=1", "GetRate": 1},
                        {"ID": 304, "Order": 3, "UnlockCondition": "[14]=1", "GetRate": 2}])"});
  const auto unlock = [this] {
    // Cleared before each run, so that a talent unlocked in one run can't change the next.
    Save().NaturalGiftIds.clear();
    return fmt::format("{}", fmt::join(Game().UpdateGetNaturalGift(Life()), ","));
  };
  // 302 is tried first and comes at 0.4. 301 gets its 0.5 from the remaining 0.6, which is 0.3,
  // and 0.3 is left for nothing.
  ExpectOdds(unlock, {{"302", 0.4}, {"301", 0.3}, {"", 0.3}});
  Life().SetProperty(14, 1);
  // Rates of 1 and above are earned outright, both at once and sorted by Order, so 304 precedes
  // 303. The chance talents must then stay out of all 4000 runs.
  ExpectOdds(unlock, {{"304,303", 1}});
}

}  // namespace
