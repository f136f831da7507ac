/*
 * Leads one life through its halves, either afresh while noting what happens or along an existing
 * fight record. Construction starts the life and plans the halves. A half then runs from OpenHalf
 * through rounds of GetNextEvent, Take and AdvanceAfter until the last returns false, and ends
 * with CloseHalf. MoveToNextHalf tells whether another half follows, which OpenHalf must then set
 * up. The life, the fight record and the queue of recorded events are the state that these steps
 * share.
 */
#include "sim/life_course.h"

#include <algorithm>
#include <array>

#include "sim/data_controller.h"
#include "sim/records/natural_gift_data.h"
#include "sim/rules/saturate.h"

namespace {

using FightRecord = FileData::FightRecord;

constexpr int Home = 0, Away = 1;
// A recorded narration id above 0 names a narration, 0 means that no draw was made yet, and -1
// that a draw found none.
constexpr int NarrationNotDrawn = 0, NoNarration = -1;

// The starting values that a record keeps, by property.
constexpr std::array<std::pair<int, int FightRecord::*>, 4> StartingValues{{
    {RunningData::Mood, &FightRecord::Mood},
    {RunningData::NB, &FightRecord::NB},
    {RunningData::Money, &FightRecord::Money},
    {RunningData::End_Round, &FightRecord::EndRound},
}};

}  // namespace

void TakeChoice(const EventData::Ask& choice, ITransfer& life, FileData& save) {
  if (choice.AskUpdateParam) choice.AskUpdateParam->UpdateData(life);
  save.SelectAsk(choice);
}

// Only properties within the talent id range are set to 1, so whatever else the choice demands
// still has to be met.
void LiftRequirement(const EventData::Ask& choice, ITransfer& life) {
  if (life.GameState != ITransfer::GameStateType::Play || !choice.AskTriggerParam) return;
  for (const int id : choice.AskTriggerParam->CheckPropertyIDRange(NaturalGiftData::FirstId, NaturalGiftData::IdSpan)) {
    life.SetProperty(id, 1);
  }
}

void GiveRedFlower(const LifeCourse::Gauge& gauge, ITransfer& life) {
  if (const auto value = life.TryGetProperty(gauge.property)) {
    life.SetProperty(gauge.property, SaturatedSum(*value, gauge.redFlowerFix));
  }
}

// The flag is read from the member, as the parameter has been moved from, so fightRecord_ must be
// declared before randomGame_. It is kept apart because StartAfresh replaces the whole record.
LifeCourse::LifeCourse(DataController& rules, std::shared_ptr<ITransfer> life, FightRecord fightRecord)
    : rules_(rules), life_(std::move(life)), fightRecord_(std::move(fightRecord)), randomGame_(fightRecord_.Null) {
  if (randomGame_) {
    StartAfresh();
  } else {
    StartFromRecord();
  }
  relativeIdentityID_ = life_->GetProperty(RunningData::RelativeIdentity);
  if (fightRecord_.FightDatas.empty()) PlanHalves();
}

void LifeCourse::StartAfresh() {
  // Sex, identity and talents are noted as chosen, before the start effects can change them. The
  // relative and the starting values are read after StartGame, which seats the one and may alter
  // the others.
  fightRecord_ = {.Sex = life_->GetProperty(RunningData::Sex),
                  .PlayerIdentity = life_->GetProperty(RunningData::PlayerIdentity),
                  .NaturalGifts = life_->NaturalGifts()};
  rules_.StartGame();
  fightRecord_.RelativeIdentity = life_->GetProperty(RunningData::RelativeIdentity);
  for (const auto& [property, field] : StartingValues) fightRecord_.*field = life_->GetProperty(property);
}

void LifeCourse::StartFromRecord() {
  // Set before StartGame, so that this relative is seated instead of a drawn one. The starting
  // values come after it, or its effects would shift them; a recorded value of 0 or less leaves
  // what StartGame made.
  if (fightRecord_.RelativeIdentity > 0)
    life_->SetProperty(RunningData::RelativeIdentity, fightRecord_.RelativeIdentity);
  rules_.StartGame();
  for (const auto& [property, field] : StartingValues) {
    if (fightRecord_.*field > 0) life_->SetProperty(property, fightRecord_.*field);
  }
}

void LifeCourse::PlanHalves() {
  const int side = life_->GetProperty(RunningData::HomeAndAway);
  fightRecord_.FightDatas.push_back({.HomeAndAway = side});

  const RelativeIdentityData* relative = rules_.Tables().RelativeIdentityDataDic.Find(relativeIdentityID_);
  if (!rules_.Config().UseHomeAndAway || !relative) return;
  const RelativeIdentityStruct& row = relative->RelativeIdentityStruct;
  // A life that starts at home gets a second half away only if the relative's Away is 1, and the
  // other way round.
  const int otherSide = side == Home ? Away : Home;
  if ((otherSide == Home ? row.Home : row.Away) == 1) fightRecord_.FightDatas.push_back({.HomeAndAway = otherSide});
}

const NarrationData* LifeCourse::OpenHalf() {
  eventDatas_.clear();
  for (const std::string& id : Half().EventDataIds) {
    if (const EventData* event = FindEvent(id)) eventDatas_.push_back(event);
  }
  // The side is set before the opening is chosen, so that narration conditions see the side of
  // this half.
  life_->SetProperty(RunningData::HomeAndAway, Half().HomeAndAway);
  canChangeHomeAndAway_ = rules_.Config().UseHomeAndAway;
  return ChooseOpening();
}

const NarrationData* LifeCourse::ChooseOpening() {
  // Drawn before the record is looked at, so the draw takes place even when a recorded narration
  // is used. A recorded id that the table no longer knows is replaced by the drawn one.
  const NarrationData* drawn = rules_.GetNarrationData(GameTimingType::GameStart);
  int& recordedId = Half().NarrationId;
  if (recordedId < NarrationNotDrawn) return nullptr;
  if (recordedId > NarrationNotDrawn) {
    if (const NarrationData* recorded = rules_.Tables().NarrationDataDic.Find(recordedId)) return recorded;
  }
  recordedId = drawn ? drawn->NarrationStruct.ID : NoNarration;
  return drawn;
}

const EventData* LifeCourse::FindEvent(const std::string& id) {
  if (!IsLevel()) return rules_.Tables().EventDataDic.Find(id);
  const auto& events = Half().CustomEventDatas;
  const auto found = std::ranges::find_if(events, [&](const auto& event) { return event->EventStruct.ID == id; });
  return found == events.end() ? nullptr : found->get();
}

const EventData* LifeCourse::GetNextEvent(const EventData::Ask* ask) {
  const EventData* event = nullptr;
  if (IsLevel()) {
    // In a level the link is followed without testing its condition, and a link to an unknown
    // event gives null instead of the next recorded one.
    event = ask && !ask->NextEventID.empty() ? FindEvent(ask->NextEventID) : TakeRecordedEvent();
  } else if (const EventData* linked = ask ? rules_.GetEvent(ask, true) : nullptr) {
    event = linked;
  } else if (const EventData* recorded = TakeRecordedEvent()) {
    event = recorded;
  } else if ((event = rules_.GetEvent(nullptr, false))) {
    // Only freshly drawn events are noted; linked ones follow from the choice that leads to them.
    Half().EventDataIds.push_back(event->EventStruct.ID);
  }
  if (event && !gauge_) StartGauge(*event);
  return event;
}

void LifeCourse::StartGauge(const EventData& firstEvent) {
  const EventStruct& row = firstEvent.EventStruct;
  // A type of -1 gives a gauge on property 0 and sets no starting value, while TargetHPType is
  // still given the -1.
  const int property = std::max(row.LevelPropertyType, 0);
  if (property > 0) life_->SetProperty(property, row.LevelPropertyInitValue);
  life_->SetProperty(RunningData::TargetHPType, row.LevelPropertyType);
  gauge_ = Gauge{.property = property, .redFlowerFix = row.RedFlowerFixProperty};
}

void LifeCourse::Take(const EventData::Ask& choice) { TakeChoice(choice, *life_, rules_.FileData()); }

const EventData* LifeCourse::TakeRecordedEvent() {
  if (eventDatas_.empty()) return nullptr;
  const EventData* event = eventDatas_.front();
  eventDatas_.pop_front();
  // Tells the life that it has met the event, as a fresh draw does, so that later draws can pass
  // it over.
  life_->AddEventData(event->EventStruct.ID);
  return event;
}

bool LifeCourse::AdvanceAfter(const EventData& event, const EventData::Ask* ask) {
  FileData& save = rules_.FileData();
  save.PassEvent(event.EventStruct.ID);
  if (event.IsTopEvent()) save.AddEventPlayCount(event.EventStruct.ID);

  if (HasEnded()) {
    // A life that has ended gets no second half, even if one was planned.
    canChangeHomeAndAway_ = false;
    return false;
  }
  const EventData* linked = ask && !ask->NextEventID.empty() ? FindEvent(ask->NextEventID) : nullptr;
  const bool roundGoesOn = linked && linked->EventTriggerParam.CheckPass(life_.get());
  // A linked event whose condition holds belongs to the same round, so PassRound is not called and
  // no round is used up.
  return roundGoesOn || PassRound();
}

bool LifeCourse::HasEnded() const {
  const auto isUsedUp = [this](int property) { return life_->GetProperty(property) <= 0; };
  return life_->GetProperty(RunningData::GameStop) >= 1 ||
         std::ranges::any_of(std::array{RunningData::Mood, RunningData::NB, RunningData::Money}, isUsedUp);
}

bool LifeCourse::PassRound() {
  life_->SetProperty(RunningData::Current_Round, SaturatedSum(life_->GetProperty(RunningData::Current_Round), 1));
  // End_Round counts down the rounds left, this one included. Starting at 3, the calls return
  // true, true and false, and the value stays at 1.
  const int roundsLeft = life_->GetProperty(RunningData::End_Round);
  if (roundsLeft <= 1) return false;
  life_->SetProperty(RunningData::End_Round, roundsLeft - 1);
  return true;
}

const NarrationData* LifeCourse::CloseHalf() {
  resultNarrationData_ = rules_.GetNarrationData(GameTimingType::GameEnd);
  // The closing narration and the meeting with the relative are noted before StopGame, which
  // judges the unlocks by the life and the record as they then stand.
  if (resultNarrationData_) life_->SetProperty(RunningData::GameNarration, resultNarrationData_->NarrationStruct.ID);
  rules_.FileData().MeetRelativeIdentitie(relativeIdentityID_);
  result_ = rules_.StopGame(randomGame_, IsLevel());
  return resultNarrationData_;
}

bool LifeCourse::MoveToNextHalf() {
  if (!canChangeHomeAndAway_ || fightDataIndex_ + 1 >= fightRecord_.FightDatas.size()) return false;
  ++fightDataIndex_;
  // Only the two round counters go back to their table values; everything else about the life
  // carries over into the next half.
  for (const int counter : {RunningData::End_Round, RunningData::Current_Round}) {
    const PropertyData* property = rules_.Tables().PropertyDataDic.Find(counter);
    if (property) life_->SetProperty(counter, property->InitDataParam.GetInitPropertyValue());
  }
  return true;
}
