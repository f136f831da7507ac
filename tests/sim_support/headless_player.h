#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>

#include "engine/core/random.h"
#include "sim/data_controller.h"

namespace test {

// Plays lives on the controller's rules in the order of the game's life run, with no screens and no disk writes, and
// remembers what it has met.
class HeadlessPlayer {
 public:
  enum class Manner {
    Random,   // Any open choice.
    Curious,  // One that it has never taken, where there is one.
    Careful,  // The one that leaves its lowest value highest and moves the gauge its way.
  };

  HeadlessPlayer(DataController& game, Manner manner);

  // A whole life: a free one, or the challenge of that topic. Answers whether mood, confidence or wealth ran out.
  bool PlayLife(const EventData* challenge = nullptr);

  // A user-made level as the level path plays it: one round against that relative, its events linked only to each
  // other. Gives the ending narration, if there is one.
  const NarrationData* PlayLevel(std::span<const EventData* const> events, int relative);

  // The parts of a life, for whoever wants to time them.
  void BeginLife(const EventData* challenge = nullptr);
  // Chooses, applies and records; gives the follow-up, if there is one.
  const EventData* PlayEvent(const EventData& event);

  Manner manner;
  std::set<int> narrationsMet;
  std::set<std::string> faults;  // Rounds without an event, halves without an opening or an ending, and the like.
  // Told of each topic that a draw brings to the table, before it is played.
  std::function<void(const EventData&)> onDrawn;

 private:
  void ChooseTalents();
  bool PlayHalf(const EventData* challenge, bool isFirst);
  void PlayRounds(const EventData* event);
  const NarrationData* Narrate(GameTimingType timing);
  const EventData::Ask* Choose(const EventData& event);
  int Appeal(const EventData::Ask& ask) const;
  bool HasLost() const;
  bool IsOver() const;
  void Complain(const std::string& what);
  RunningData& Life() const { return *game_.runningData; }

  DataController& game_;
  NaturalGiftTable talents_;
  LifeRules rules_{game_, talents_};  // Ends a half without the controller's save.
  engine::Random random_ = engine::Random::Named("player");
};

}  // namespace test
