#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "sim/data_controller.h"
#include "sim/life_course.h"

namespace test {

// Plays lives through the game's own course of a life, with no screens: it sets a life up as the set panel does,
// follows `LifeCourse` half by half and takes its choices as the choice buttons do. Only the clicks are its own.
class HeadlessPlayer {
 public:
  enum class Manner {
    Random,       // Any open choice.
    Curious,      // One that it has never taken, where there is one.
    Reader,       // Reads the tips: never one that shows a gauge cost while another is open; else the smallest cost.
    BestNumbers,  // Knows every effect: the one that leaves its lowest value highest and moves the gauge its way.
    Careful,      // As a person plays who reads the tips and watches the bars: never a choice that shows a gauge cost
                  // while another is open, and of the rest the one whose cost leaves the lowest bar highest.
  };

  // How one life went.
  struct Outcome {
    bool lost = false;     // Mood, confidence or wealth ran out.
    bool special = false;  // Its ending is a special one.
    bool won = false;      // Not lost, and the gauge ended at its winning end.
    int roundWon = 0;      // The round of the life, both halves counted, in which the gauge first got there; or 0.
  };

  // `takesOffers`: watches every ad and shares every result that the game offers, and uses the red flowers.
  HeadlessPlayer(DataController& game, Manner manner, bool takesOffers = false);

  // A whole life: a free one, or the challenge of that topic. Answers whether mood, confidence or wealth ran out.
  bool PlayLife(const EventData* challenge = nullptr);

  // A user-made level as the level browser starts it: its events belong to the level alone. Gives the ending
  // narration, if there is one.
  const NarrationData* PlayLevel(const std::vector<std::shared_ptr<const EventData>>& events, int relative);

  // The parts of a life, for whoever wants to time them: a free life set up and started, and one event played on it,
  // its choice taken.
  void BeginLife();
  void PlayEvent(const EventData& event);

  Manner manner;
  bool takesOffers;
  Outcome last;  // Of the life played last.
  int adsWatched = 0;
  std::set<int> narrationsMet;
  std::set<std::string> faults;  // Rounds without an event, halves without an opening or an ending, and the like.
  // Told of each topic that a draw brings to the table, before it is played.
  std::function<void(const EventData&)> onDrawn;
  // Told of each event that the life plays, follow-ups included.
  std::function<void(const EventData&)> onPlayed;

 private:
  void SetUp();
  void ChooseTalents();
  void WatchAd(const std::function<void()>& reward);
  void Start(FileData::FightRecord record);
  void PlayCourse(bool isLevel);
  void PlayHalf(bool isFirst, bool isLevel);
  const EventData* Fetch(const EventData::Ask* ask);
  FileData::FightRecord ChallengeRecord(const EventData& challenge);
  const EventData::Ask* Choose(const EventData& event);
  bool IsLocked(const EventData::Ask& ask) const;
  void TryLockedChoices(const EventData& event);
  void UseRedFlower();
  int Appeal(const EventData::Ask& ask) const;
  int BarsAfterShownCost(const std::string& tip) const;
  void NoteGauge();
  void EndLife();
  void Complain(const std::string& what);
  RunningData& Life() const { return *game_.runningData; }

  DataController& game_;
  std::optional<LifeCourse> course_;
  bool isFree_ = false;
  const EventData::Ask* chosen_ = nullptr;    // In the event played last.
  std::set<const EventData::Ask*> triedOut_;  // Of the event being played: locked choices opened by an ad.
  int roundsBefore_ = 0;                      // Played in the halves before this one.
  engine::Random random_ = engine::Random::Named("player");
};

}  // namespace test
