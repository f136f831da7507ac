// How often the shipped tables bring each thing up for new players who choose at random: endings, unlocks, the
// talents' choices, topics and the endings of user-made levels. Each test holds its figures to its bounds, and to the
// checked-in table of `FigureTable`, which the writing notes show: a figure that moves beyond its tolerance fails with
// the table of what moved and the command that takes the new figures.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/disk/files.h"
#include "framework/json/json.h"
#include "sim_support/figures.h"
#include "sim_support/headless_player.h"
#include "sim_support/sim.h"
#include "support/folders.h"

namespace {

using test::FigureTable;
using test::HeadlessPlayer;
using test::ReportFigures;
using testing::IsEmpty;

constexpr int Players = 60;
constexpr int FirstLives = 10;
constexpr int TalentIds = 300;
constexpr int TalentIdSpan = 100;
constexpr int RoundMoves = 1;

std::string LivesOf(int players, int lives) { return fmt::format("{} players, their first {} lives", players, lives); }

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

// Each kind of player, over the first ten lives of new saves. A reader who takes the cheapest answer that the relative
// will not mind should win now and then, and can still lose; a player who also watches the bars, as people do, should
// win more often, and end specially in one life in two at most; one who chooses blindly should rarely win; a visit is
// won late, not in its first rounds, unless red flowers bought with ads win it; and ads and shares buy talents sooner,
// not all of them.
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
  struct Bounds {
    std::string special, lost, round, owned;
  };
  const std::string notEarly = fmt::format("no earlier than {}", EarliestMedianRoundWon);
  std::vector<FigureTable::Figure> measured;
  for (const auto& [name, figures, bounds] : {
           std::tuple{"reader", reader, Bounds{.special = "at most 1/2", .lost = "at least 1/10", .round = notEarly}},
           {"random", random, Bounds{.special = "1/20 to 1/4", .round = notEarly, .owned = "at most 2/3; 4 unlocked"}},
           {"best numbers", numbers, Bounds{.round = notEarly}},
           {"ads and shares", offers, Bounds{.owned = "at most 2/3"}},
           {"tips and bars", careful, Bounds{.special = "at most 1/2", .round = notEarly}},
       }) {
    const std::string over = LivesOf(Players, FirstLives);
    const std::string player = name;
    measured.insert(measured.end(),
                    {{player + ": special endings", over, bounds.special, figures.special, FigureTable::ShareMoves},
                     {player + ": lives lost", over, bounds.lost, figures.lost, FigureTable::ShareMoves},
                     {player + ": visits won", over, "", figures.won, FigureTable::ShareMoves},
                     {player + ": round of the win, median", over, bounds.round, figures.medianRoundWon, RoundMoves, 0},
                     {player + ": talents owned after 10 lives", over, bounds.owned, figures.owned / talents,
                      FigureTable::ShareMoves}});
  }
  ReportFigures(measured);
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
  ReportFigures({{"carried talents that show a choice or topic of their own", LivesOf(NewPlayers, FirstLives),
                  "at least 1/2", shown / double(carried), FigureTable::ShareMoves}});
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
  for (const auto& [id, event] : Tables().EventDataDic) {
    for (const EventData::Ask& ask : event.AskCollection()) {
      EXPECT_TRUE(TalentsOf(ask).empty() || talents.choicesShown.contains(&ask)) << "never open: " << ask.Param;
    }
  }
  EXPECT_EQ(talents.carried.size(), TalentsWithChoices().size());
  const auto [carried, shown] = talents.Total();
  const std::string over =
      fmt::format("{} players who own every talent, 10 lives each after {}", Veterans, LivesToMeetEveryone);
  ReportFigures(
      {{"the same, for the talent that shows them least", over, "at least 1/3", weakest, FigureTable::ShareMoves},
       {"the same, for all talents", over, "at least 1/2", shown / double(carried), FigureTable::ShareMoves}});
  EXPECT_GE(shown, carried * LeastForAll) << shown << " of " << carried;
}

// A topic that the rules force on the table, while its special select holds, fits alone: the rescues when a value runs
// low, say, or the cat of its owner. A fine-work topic that the player has never played goes before every other that
// fits with it, so none comes back while one of those is waiting. Any other unmet topic only ranks ahead of those
// played, each with half the weight of the one before it, so a played one can still win the draw now and then: that
// stays rare.
TEST_F(ContentBalanceTest, NoTopicComesBackInTheFirstSixLivesWhileAnotherFits) {
  constexpr int Lives = 6;
  constexpr double MostBackWhileUnmet = 1.0 / 500;  // Of all topics drawn.
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  int drawn = 0, repeated = 0, backWhileUnmet = 0;
  std::map<std::string, int> beforeFineWork;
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
    std::vector<const GameTables::TopEvent*> fitting, forced;
    for (const GameTables::TopEvent& top : Tables().TopEvents) {
      const EventData& other = *top.event;
      if (top.neverDrawn || Life().HasVisited(other) || !other.EventTriggerParam.CheckPass(&Life())) continue;
      fitting.push_back(&top);
      if (other.HasSpecialSelect() && other.CheckSpeicalSelect(&Life(), &Save())) forced.push_back(&top);
    }
    const bool eventForced = event.HasSpecialSelect() && event.CheckSpeicalSelect(&Life(), &Save());
    const auto& pool = eventForced || !forced.empty() ? forced : fitting;
    const auto unmet = [&](const GameTables::TopEvent* top) { return !playedBefore(*top->event); };
    if (std::ranges::any_of(pool, [&](const auto* top) { return unmet(top) && top->fineWork; })) {
      ++beforeFineWork[event.EventStruct.ID];
    }
    backWhileUnmet += std::ranges::any_of(pool, [&](const GameTables::TopEvent* top) {
      return unmet(top) && top->event->GetEventRate(Life(), &Save()) > 0;
    });
  };
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    for (int life = 0; life < Lives; ++life) player.PlayLife();
  }
  const std::string over = LivesOf(Players, Lives);
  ReportFigures({{"topics that come back while an unplayed fine-work topic fits", over, "none",
                  static_cast<double>(beforeFineWork.size()), 0, 0},
                 {"topics that come back while an unmet one fits, of all drawn", over, "at most 1/500",
                  backWhileUnmet / double(drawn), FigureTable::ShareMoves / 2},
                 {"topics that come back when nothing new fits, of all drawn", over, "",
                  (repeated - backWhileUnmet) / double(drawn), FigureTable::ShareMoves / 2}});
  EXPECT_THAT(beforeFineWork, IsEmpty()) << repeated << " of " << drawn << " topics came back";
  EXPECT_LE(backWhileUnmet, drawn * MostBackWhileUnmet) << repeated << " of " << drawn << " topics came back";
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
  EXPECT_GE(endings.size(), LeastEndings);
  const std::string over = fmt::format("each example level {} times from a fresh save", PlaysEach);
  constexpr double OnePlayOfTwenty = 0.05;
  ReportFigures({{"endings of the example levels", over, "at least two a level, three in all",
                  static_cast<double>(endings.size()), 0, 0},
                 {"plays of the example levels on the commonest ending", over, "at most 2/3",
                  mostForOne / double(plays), 2 * OnePlayOfTwenty}});
}

}  // namespace

namespace {

// The notes show the checked-in figures as they are, not a copy by hand.
TEST(ContentBalanceFigures, TheWritingNotesShowTheCheckedInFigures) {
  if (FigureTable::Taking()) GTEST_SKIP() << "the figures are being taken";
  const FigureTable table = FigureTable::Read(FigureTable::File());
  EXPECT_THAT(table.Rows(), testing::Not(IsEmpty())) << FigureTable::File();
  EXPECT_EQ(FigureTable::InNotes(), table.Text()) << "take the figures again with " << FigureTable::TakeCommand();
}

// A move beyond its tolerance is told with the figure's row; one within it is not.
TEST(ContentBalanceFigures, AFigureThatMovesBeyondItsToleranceIsTold) {
  FigureTable table;
  table.Take({{"lives lost", "", "", 0.31, 0.02}, {"round", "", "", 8, 1, 0}});
  EXPECT_FALSE(table.Compare({{"lives lost", "", "", 0.325, 0.02}, {"round", "", "", 9, 1, 0}}));
  const auto moved = table.Compare({{"lives lost", "", "", 0.335, 0.02}, {"round", "", "", 8, 1, 0}});
  ASSERT_TRUE(moved);
  EXPECT_THAT(*moved, testing::HasSubstr("| lives lost | 0.310 | 0.335 | 0.020 |"));
  EXPECT_THAT(*moved, testing::Not(testing::HasSubstr("| round |")));
  EXPECT_THAT(*moved, testing::HasSubstr(FigureTable::TakeCommand()));
  EXPECT_TRUE(table.Compare({{"new figure", "", "", 1, 0}}));
}

}  // namespace
