// How often the shipped tables bring each thing up for new players who choose at random: endings, unlocks, the
// talents' choices, topics and the endings of user-made levels. The figures are in the writing notes.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/io/files.h"
#include "framework/json/json.h"
#include "sim_support/headless_player.h"
#include "sim_support/sim.h"
#include "support/folders.h"

namespace {

using test::HeadlessPlayer;
using testing::IsEmpty;

constexpr int Players = 60;
constexpr int FirstLives = 10;
constexpr int TalentIds = 300;
constexpr int TalentIdSpan = 100;

class ContentBalanceTest : public test::ContentFixture {
 protected:
  // The play count of every topic, without adding rows for those never drawn.
  std::map<std::string, int> PlayCounts() {
    std::map<std::string, int> counts;
    for (const auto& row : Save().EventPlayCounts.Rows()) counts[row.EventID] = row.Count;
    return counts;
  }

  // The talents that a choice asks for.
  static std::vector<int> TalentsOf(const EventData::Ask& ask) {
    return ask.AskTriggerParam ? ask.AskTriggerParam->CheckPropertyIDRange(TalentIds, TalentIdSpan)
                               : std::vector<int>();
  }

  // The talents whose choices this life showed open, or whose own topics it played: in the topics played and the
  // follow-ups reached.
  std::set<int> TalentsShown(const std::map<std::string, int>& playsBefore, std::set<const EventData::Ask*>& choices) {
    std::set<int> shown;
    const std::map<std::string, int> playsAfter = PlayCounts();
    for (const std::string& id : Life().EventDatas()) {
      const EventData& event = Tables().EventDataDic.at(id);
      const auto before = playsBefore.find(id);
      const bool played = !event.IsTopEvent() || playsAfter.at(id) > (before == playsBefore.end() ? 0 : before->second);
      if (!played) continue;  // The first draw of a later half, which is never shown.
      for (const int talent : event.EventTriggerParam.CheckPropertyIDRange(TalentIds, TalentIdSpan)) {
        shown.insert(talent);
      }
      for (const EventData::Ask& ask : event.AskCollection()) {
        if (!ask.AskTriggerParam || !ask.AskTriggerParam->CheckPass(&Life())) continue;
        for (const int talent : TalentsOf(ask)) shown.insert(talent);
        if (!TalentsOf(ask).empty()) choices.insert(&ask);
      }
    }
    return shown;
  }

  // The talents that have choices or topics of their own.
  std::set<int> TalentsWithChoices() {
    std::set<int> talents;
    for (const auto& [id, event] : Tables().EventDataDic) {
      for (const int talent : event.EventTriggerParam.CheckPropertyIDRange(TalentIds, TalentIdSpan)) {
        talents.insert(talent);
      }
      for (const EventData::Ask& ask : event.AskCollection()) {
        for (const int talent : TalentsOf(ask)) talents.insert(talent);
      }
    }
    return talents;
  }

  // By talent that has choices or topics of its own: in how many lives it was carried, and in how many of those it
  // showed them.
  struct TalentsCarried {
    std::map<int, int> carried, shown;
    std::set<const EventData::Ask*> choicesShown;  // Those that need a talent.

    std::pair<int, int> Total() const {
      std::pair<int, int> total;
      for (const auto& [id, count] : carried) total.first += count;
      for (const auto& [id, count] : shown) total.second += count;
      return total;
    }
  };

  // How the first ten lives of new players of one kind went: shares of all lives, the median round in which a won
  // visit was won, and the talents owned after them on average.
  struct Figures {
    double special = 0, lost = 0, won = 0, medianRoundWon = 0, owned = 0;
  };

  Figures PlayFirstLives(HeadlessPlayer::Manner manner, bool takesOffers) {
    HeadlessPlayer player(Game(), manner, takesOffers);
    int special = 0, lost = 0;
    std::vector<int> roundsWon;
    std::size_t owned = 0;
    for (int i = 0; i < Players; ++i) {
      BecomeANewPlayer();
      for (int life = 0; life < FirstLives; ++life) {
        player.PlayLife();
        special += player.last.special;
        lost += player.last.lost;
        if (player.last.won) roundsWon.push_back(player.last.roundWon);
      }
      owned += Save().NaturalGiftIds.size();
    }
    faults_.insert(player.faults.begin(), player.faults.end());
    std::ranges::nth_element(roundsWon, roundsWon.begin() + std::ssize(roundsWon) / 2);
    const double lives = Players * FirstLives;
    return {.special = special / lives,
            .lost = lost / lives,
            .won = roundsWon.size() / lives,
            .medianRoundWon = roundsWon.empty() ? 0.0 : roundsWon[roundsWon.size() / 2],
            .owned = owned / double(Players)};
  }

  std::set<std::string> faults_;

  // Ten lives of each new player, after `livesBefore` that count only towards the choices shown.
  TalentsCarried PlayCarryingTalents(int players, bool ownsEveryTalent, int livesBefore) {
    HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
    const std::set<int> withChoices = TalentsWithChoices();
    TalentsCarried talents;
    for (int i = 0; i < players; ++i) {
      BecomeANewPlayer();
      if (ownsEveryTalent) {
        Save().NaturalGiftIds.clear();
        for (const auto& [id, talent] : Tables().NaturalGiftDataDic) Save().NaturalGiftIds.push_back(id);
      }
      for (int life = 0; life < livesBefore + FirstLives; ++life) {
        const std::map<std::string, int> plays = PlayCounts();
        player.PlayLife();
        const std::set<int> seen = TalentsShown(plays, talents.choicesShown);
        if (life < livesBefore) continue;
        for (const int id : Life().NaturalGifts()) {
          if (!withChoices.contains(id)) continue;
          ++talents.carried[id];
          if (seen.contains(id)) ++talents.shown[id];
        }
      }
    }
    EXPECT_THAT(player.faults, IsEmpty());
    return talents;
  }
};

// Each kind of player, over the first ten lives of new saves. A reader who avoids what the tips say the relative will
// mind should win often but not always, and can still lose; so should a player who also watches the bars, as people
// do, and whom a special ending rewards in one life in two at most; one who chooses blindly should rarely win; a visit
// is won late, not in its first rounds, unless red flowers bought with ads win it; and ads and shares buy talents
// sooner, not all of them.
TEST_F(ContentBalanceTest, EndingsAreEarnedInTheFirstTenLivesByEveryKindOfPlayer) {
  constexpr double ReaderMostSpecial = 1.0 / 2, ReaderLeastLost = 1.0 / 10, CarefulMostSpecial = 1.0 / 2;
  constexpr double RandomMostSpecial = 1.0 / 4, RandomLeastSpecial = 1.0 / 20;
  constexpr int EarliestMedianRoundWon = 6;
  constexpr double MostOwned = 2.0 / 3;  // Of all talents, those that a new player owns included.
  constexpr int LeastUnlockedEach = 4;   // On average, by the tenth life of a player who takes no ads.
  using enum HeadlessPlayer::Manner;

  const std::size_t ownedAtFirst = Save().NaturalGiftIds.size();
  const double talents = Tables().NaturalGiftDataDic.size();
  const auto reader = PlayFirstLives(Reader, false);
  const auto random = PlayFirstLives(Random, false);
  const auto numbers = PlayFirstLives(BestNumbers, false);
  const auto offers = PlayFirstLives(Random, true);
  const auto careful = PlayFirstLives(Careful, false);
  for (const auto& [name, figures] : {std::pair{"reader", reader},
                                      {"random", random},
                                      {"best_numbers", numbers},
                                      {"ads_and_shares", offers},
                                      {"careful", careful}}) {
    RecordProperty(std::string(name) + "_special", testing::PrintToString(figures.special));
    RecordProperty(std::string(name) + "_lost", testing::PrintToString(figures.lost));
    RecordProperty(std::string(name) + "_won", testing::PrintToString(figures.won));
    RecordProperty(std::string(name) + "_median_round_won", testing::PrintToString(figures.medianRoundWon));
    RecordProperty(std::string(name) + "_talents_owned", testing::PrintToString(figures.owned / talents));
  }
  EXPECT_THAT(faults_, IsEmpty());

  EXPECT_LE(reader.special, ReaderMostSpecial);
  EXPECT_LE(careful.special, CarefulMostSpecial);
  EXPECT_GE(careful.medianRoundWon, EarliestMedianRoundWon);
  EXPECT_GE(reader.lost, ReaderLeastLost);
  EXPECT_LE(random.special, RandomMostSpecial);
  EXPECT_GE(random.special, RandomLeastSpecial);
  EXPECT_GE(reader.medianRoundWon, EarliestMedianRoundWon);
  EXPECT_GE(random.medianRoundWon, EarliestMedianRoundWon);
  EXPECT_GE(numbers.medianRoundWon, EarliestMedianRoundWon);
  EXPECT_LE(offers.owned, talents * MostOwned);
  EXPECT_LE(random.owned, talents * MostOwned);
  EXPECT_GE(random.owned, ownedAtFirst + LeastUnlockedEach);
}

TEST_F(ContentBalanceTest, ATalentThatANewPlayerCarriesShowsItsChoicesInOneLifeInTwo) {
  constexpr double LeastForAll = 1.0 / 2;  // Of all talents carried in all lives.
  constexpr int NewPlayers = 100;          // The share lies near its bound, so it takes more lives to tell.
  const TalentsCarried talents = PlayCarryingTalents(NewPlayers, false, 0);
  const auto [carried, shown] = talents.Total();
  RecordProperty("carried_talents_shown_share", testing::PrintToString(shown / double(carried)));
  EXPECT_GE(shown, carried * LeastForAll) << shown << " of " << carried;
}

// Players who own every talent, so that each is carried often enough to tell, and whose first six lives have met the
// relatives. Every choice that needs a talent must open in one of their lives, the first six included.
TEST_F(ContentBalanceTest, EveryTalentThatAPlayerCarriesShowsItsChoicesInOneLifeInThree) {
  constexpr int LivesToMeetEveryone = 6;
  constexpr int Veterans = 150;             // The rarest talents come up in few offers.
  constexpr double LeastForEach = 1.0 / 3;  // Of the lives that carry the talent.
  constexpr double LeastForAll = 1.0 / 2;
  const TalentsCarried talents = PlayCarryingTalents(Veterans, true, LivesToMeetEveryone);
  double weakest = 1;
  for (const auto& [id, count] : talents.carried) {
    const int shown = talents.shown.contains(id) ? talents.shown.at(id) : 0;
    weakest = std::min(weakest, shown / double(count));
    EXPECT_GE(shown, count * LeastForEach)
        << Tables().NaturalGiftDataDic.at(id).NaturalGiftStruct.Name << ": " << shown << " of " << count;
  }
  RecordProperty("weakest_talent_shown_share", testing::PrintToString(weakest));
  for (const auto& [id, event] : Tables().EventDataDic) {
    for (const EventData::Ask& ask : event.AskCollection()) {
      EXPECT_TRUE(TalentsOf(ask).empty() || talents.choicesShown.contains(&ask)) << "never open: " << ask.Param;
    }
  }
  EXPECT_EQ(talents.carried.size(), TalentsWithChoices().size());
  const auto [carried, shown] = talents.Total();
  RecordProperty("veterans_carried_talents_shown_share", testing::PrintToString(shown / double(carried)));
  EXPECT_GE(shown, carried * LeastForAll) << shown << " of " << carried;
}

// A topic that the rules force on the table, while its special select holds, fits alone: the rescues when a value runs
// low, say, or the cat of its owner.
TEST_F(ContentBalanceTest, NoTopicComesBackInTheFirstSixLivesWhileAnotherFits) {
  constexpr int Lives = 6;
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  int drawn = 0, repeated = 0;
  std::map<std::string, int> avoidable;
  player.onDrawn = [&](const EventData& event) {
    ++drawn;
    const std::map<std::string, int> plays = PlayCounts();
    const auto playedBefore = [&plays](const EventData& topic) {
      const auto found = plays.find(topic.EventStruct.ID);
      return found != plays.end() && found->second > 0;
    };
    if (!playedBefore(event)) return;
    ++repeated;
    // What the rules could have drawn in its place: what fits, or what fits and is forced, if anything is.
    std::vector<const EventData*> fitting, forced;
    for (const GameTables::TopEvent& top : Tables().TopEvents) {
      const EventData& other = *top.event;
      if (top.neverDrawn || Life().HasVisited(other) || !other.EventTriggerParam.CheckPass(&Life())) continue;
      fitting.push_back(&other);
      if (other.HasSpecialSelect() && other.CheckSpeicalSelect(&Life(), &Save())) forced.push_back(&other);
    }
    const bool eventForced = event.HasSpecialSelect() && event.CheckSpeicalSelect(&Life(), &Save());
    const auto& pool = eventForced || !forced.empty() ? forced : fitting;
    if (std::ranges::any_of(pool, [&](const EventData* other) { return !playedBefore(*other); })) {
      ++avoidable[event.EventStruct.ID];
    }
  };
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    for (int life = 0; life < Lives; ++life) player.PlayLife();
  }
  RecordProperty("drawn", drawn);
  RecordProperty("repeated", repeated);
  EXPECT_THAT(avoidable, IsEmpty()) << repeated << " of " << drawn << " topics came back";
}

TEST_F(ContentBalanceTest, UserMadeLevelsEndOnDifferentNarrations) {
  constexpr int PlaysEach = 20;
  constexpr double MostForOneEnding = 2.0 / 3;
  constexpr std::size_t LeastEndings = 3;
  const Corvane::Json::Value examples =
      Corvane::Json::Value::Parse(engine::ReadFile(test::SourceDir() / "content/server/example_levels.json").value());
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  std::map<int, int> endings;
  int plays = 0;
  for (const Corvane::Json::Value& example : examples.AsArray()) {
    const Corvane::Json::Value& level = example.At("Level");
    std::vector<std::shared_ptr<const EventData>> events;
    for (const Corvane::Json::Value& row : level.At("EventStructs").AsArray()) {
      events.push_back(std::make_shared<EventData>(Corvane::Json::FromValue<EventStruct>(row)));
    }
    BecomeANewPlayer();
    std::set<int> ownEndings;
    for (int play = 0; play < PlaysEach; ++play, ++plays) {
      const NarrationData* ending =
          player.PlayLevel(events, static_cast<int>(level.At("RelativeIdentities").AsInteger()));
      ASSERT_TRUE(ending);
      ++endings[ending->NarrationStruct.ID];
      ownEndings.insert(ending->NarrationStruct.ID);
    }
    EXPECT_GT(ownEndings.size(), 1U) << example.At("Name").AsString();
  }
  int mostForOne = 0;
  for (const auto& [id, count] : endings) {
    EXPECT_LE(count, plays * MostForOneEnding) << Tables().NarrationDataDic.at(id).NarrationStruct.name;
    mostForOne = std::max(mostForOne, count);
  }
  RecordProperty("level_endings", static_cast<int>(endings.size()));
  EXPECT_GE(endings.size(), LeastEndings);
  RecordProperty("level_plays_on_the_commonest_ending", testing::PrintToString(mostForOne / double(plays)));
}

}  // namespace
