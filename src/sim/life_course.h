#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "sim/life/life_rules.h"
#include "sim/save/file_data.h"

class DataController;
struct NarrationData;

// The life changes as the choice says, and the save remembers that it was taken.
void TakeChoice(const EventData::Ask& choice, ITransfer& life, FileData& save);
// A locked choice tried out: from now on the life carries the talents that the choice's condition names. Only while
// the life is played.
void LiftRequirement(const EventData::Ask& choice, ITransfer& life);

// The course that one life takes, apart from how it is shown: its halves, the event that comes next, and when a round,
// a half or the life is over. It writes all of that into its fight record, from which the life can be played again.
// The events of a level belong to the record, so they hold as long as the course does. It plays the life through the
// controller's operations, as the screens do, so it stands beside the controller; the controller outlives it.
class LifeCourse {
 public:
  // The relative's gauge, as the life's first event sets it.
  struct Gauge {
    int property = 0;      // 0 for none.
    int redFlowerFix = 0;  // What one red flower adds to it.
  };

  // Applies the start rules to `life`. A record that is `Null` is filled from the life; any other is followed.
  LifeCourse(DataController& rules, std::shared_ptr<ITransfer> life, FileData::FightRecord fightRecord);

  const std::shared_ptr<ITransfer>& Life() const { return life_; }
  const FileData::FightRecord& Record() const { return fightRecord_; }
  bool IsLevel() const { return fightRecord_.CustomEvent > 0; }
  int RelativeIdentityID() const { return relativeIdentityID_; }

  // Gives the half's opening narration, or null.
  const NarrationData* OpenHalf();
  // The event that the last choice leads to, else the next recorded one, else a new draw. Null ends the half.
  // The first event of the life sets the gauge.
  const EventData* GetNextEvent(const EventData::Ask* ask);
  // Null until the life has its first event.
  const std::optional<Gauge>& GetGauge() const { return gauge_; }
  // The choice on the life of this course.
  void Take(const EventData::Ask& choice);
  // Books the event as played and answers whether the half goes on.
  bool AdvanceAfter(const EventData& event, const EventData::Ask* ask);
  // Runs the stop rules, and gives the half's ending or null.
  const NarrationData* CloseHalf();
  // False when the life is over.
  bool MoveToNextHalf();

  // Of the half that was closed last.
  const NarrationData* Ending() const { return resultNarrationData_; }
  const HalfResult& Result() const { return result_; }

 private:
  using FightData = FileData::FightRecord::FightData;

  void StartAfresh();
  void StartFromRecord();
  void PlanHalves();
  FightData& Half() { return fightRecord_.FightDatas.at(fightDataIndex_); }
  const EventData* FindEvent(const std::string& id);
  const EventData* TakeRecordedEvent();
  const NarrationData* ChooseOpening();
  bool HasEnded() const;
  bool PassRound();
  void StartGauge(const EventData& firstEvent);

  DataController& rules_;
  std::shared_ptr<ITransfer> life_;
  FileData::FightRecord fightRecord_;
  bool randomGame_;  // The record was made here.
  int relativeIdentityID_ = 0;
  std::size_t fightDataIndex_ = 0;
  std::deque<const EventData*> eventDatas_;  // The half's recorded events that are still to come.
  bool canChangeHomeAndAway_ = false;
  const NarrationData* resultNarrationData_ = nullptr;
  HalfResult result_;
  std::optional<Gauge> gauge_;
};

// A red flower that has reached the relative: the gauge gains what one flower adds, when the life has that property.
void GiveRedFlower(const LifeCourse::Gauge& gauge, ITransfer& life);
