/*
 * Opens a life and closes each of its halves, working on the life's properties and on the save
 * record in memory. At the start the identity, the talents and then the relative act on the life
 * in that order, so the choice of a relative sees what the first two changed. At the end the
 * counts and passed events enter the record first, and the talents to unlock are judged last.
 */
#include "sim/life/life_rules.h"

#include "engine/core/random.h"
#include "framework/tools/list_tools.h"
#include "sim/life/random_record.h"
#include "sim/life/running_data.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"
#include "sim/save/save_keeper.h"
#include "sim/tables/game_tables.h"
#include "sim/tables/natural_gift_table.h"

using namespace Corvane::Tools;

namespace {

// Null both when the life lacks the property and when the table has no record of that id.
template <class Record>
const Record* NamedBy(const ITransfer& life, int propertyId, const engine::OrderedMap<int, Record>& table) {
  const std::optional<int> id = life.TryGetProperty(propertyId);
  return id ? table.Find(*id) : nullptr;
}

}  // namespace

void LifeRules::StartGame(ITransfer& life) const {
  const FileData& save = save_.Record();
  life.SetProperty(RunningData::OutInTendency, save.LastOutInTendency);
  life.SetProperty(RunningData::CognitionTendency, save.LastCognitionTendency);
  if (const auto* identity = NamedBy(life, RunningData::PlayerIdentity, save_.Tables().PlayerIdentityDataDic)) {
    identity->Use(life);
  }
  FireTalents(life, GameTimingType::GameStart);
  SeatRelative(life);
}

void LifeRules::FireTalents(ITransfer& life, GameTimingType timing) const {
  const std::vector<int> chosen = life.NaturalGifts();  // Whoever hears of the effects may change the choice.
  talents_.Trigger(chosen, life, timing);
}

// A relative that the life already has wins over the drawn one, though the draw is made in either
// case. A wanted id that is not above 0 or has no record leaves the random record standing.
void LifeRules::SeatRelative(ITransfer& life) const {
  const auto& relatives = save_.Tables().RelativeIdentityDataDic;
  const int wantedId = ListTools::GetRandom(WantedRelatives(life));
  const RelativeIdentityData* drawn = RandomRecord(relatives);
  if (wantedId > 0 && relatives.contains(wantedId)) drawn = relatives.Find(wantedId);

  if (const RelativeIdentityData* seated = NamedBy(life, RunningData::RelativeIdentity, relatives)) {
    seated->Use(life, false);
  } else if (drawn) {
    drawn->Use(life, true);
  }
}

std::vector<int> LifeRules::WantedRelatives(const ITransfer& transfer) const {
  const std::vector<int> urgent = RelativesAskedFor(transfer, true);
  return urgent.empty() ? RelativesAskedFor(transfer, false) : urgent;
}

// Relatives asked for by special events push out the others: if a special event asks for 3 and an
// unplayed fine work for 5, byAny holds 3 and 5 but the result is 3 alone. An id that several
// events ask for is listed once, so it gains no weight in the draw.
std::vector<int> LifeRules::RelativesAskedFor(const ITransfer& transfer, bool byUrgentEventsOnly) const {
  FileData& save = save_.Record();
  std::vector<int> bySpecial;
  std::vector<int> byAny;
  for (const GameTables::TopEvent& top : save_.Tables().TopEvents) {
    const EventData* event = top.event;
    const bool special = event->CheckSpeicalSelect(&transfer, &save);
    if (byUrgentEventsOnly && !special && !save.IsUnplayedFineWork(*event)) continue;
    const CompareDataParam& trigger = event->EventTriggerParam;
    for (const int id : trigger.CheckPassIgnoreTargetPropertyValue(&transfer, RunningData::RelativeIdentity)) {
      AppendOnce(byAny, id);
      if (special) AppendOnce(bySpecial, id);
    }
  }
  return bySpecial.empty() ? byAny : bySpecial;
}

HalfResult LifeRules::StopGame(ITransfer& life, bool randomGame) const {
  save_.Screens().PlayOnShot("endSound");

  FileData& save = save_.Record();
  AddSaturated(save.GameCount, 1);
  if (randomGame) AddSaturated(save.GameRundomCount, 1);
  save.LastOutInTendency = life.TryGetProperty(RunningData::OutInTendency).value_or(save.LastOutInTendency);
  save.LastCognitionTendency = life.TryGetProperty(RunningData::CognitionTendency).value_or(save.LastCognitionTendency);

  HalfResult result;
  result.eventAllAPasses = RecordAllPassed(life);
  // The record, with its new counts and passes, meets the life before UnlockTalents tests
  // conditions against that life.
  save.InitFileDataParamToTransfer(life);
  result.naturalGiftIds = UnlockTalents(life);
  save.Tipped = true;
  return result;
}

std::vector<const EventData*> LifeRules::RecordAllPassed(const ITransfer& life) const {
  FileData& save = save_.Record();
  std::vector<const EventData*> completed;
  for (const std::string& id : life.EventDatas()) {
    // AppendOnce is true only for an id new to the record, so a family passed in an earlier game
    // is not reported again.
    if (save.IsFamilyPassed(id) && AppendOnce(save.EventAllPassIds, id)) {
      completed.push_back(&save_.Tables().EventDataDic.at(id));
    }
  }
  return completed;
}

std::vector<int> LifeRules::UnlockTalents(const ITransfer& transfer) const {
  std::vector<int> unlocked;
  int byChance = 0;
  for (const auto& [key, talent] : talents_) {
    // Talents already owned are skipped, which keeps their ids from entering the record twice.
    if (talent.CanSelect(save_.Find()) || !talent.UnlockCompare.CheckPass(&transfer)) continue;
    const NaturalGiftStruct& row = talent.NaturalGiftStruct;
    if (row.GetRate >= 1) {
      unlocked.push_back(row.ID);
    } else if (engine::Random::Shared().Float(0, 1) < row.GetRate) {
      // A later success overwrites an earlier one, so of several lucky talents the last in table
      // order is kept.
      byChance = row.ID;
    }
  }
  // Luck gives one talent at most, and only when nothing was earned.
  if (unlocked.empty() && byChance > 0) unlocked.push_back(byChance);

  for (const int id : unlocked) {
    save_.Record().NaturalGiftIds.push_back(id);
    save_.AddNaturalGiftRedPoint(id);
  }
  return unlocked;
}
