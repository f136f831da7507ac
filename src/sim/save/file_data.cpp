/*
 * Updates and answers questions about the player's lasting counters and event progress. Progress
 * is filed under the root event of a family: PassEvent and SelectAsk write it there, and
 * FindProgress leads the queries to the same row. The tables come from the record's home, so
 * KeptBy has to come first; without it they are empty and event ids are not found.
 * InitFileDataParamToTransfer hands the totals to the rules as properties, and UpdateFileVersion
 * fits the record to changed tables through ForgetPlay or Prune.
 */
#include "sim/save/file_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "sim/rules/life_properties.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"
#include "sim/tables/game_tables.h"

using Corvane::StoredDate;

namespace {

// SelectAsk stores this text and IsSelectedAsk looks for it, so both must build it here. Stored
// records hold it too, so another format would no longer match the choices already made.
std::string AskId(const EventData::Ask& ask) {
  return fmt::format("{}.{}", ask.EventData->EventStruct.ID, ask.Index());
}

}  // namespace

bool IsToday(std::int64_t storedTime) {
  // Zero means never and is ruled out before it is read as a date. The comparison is by calendar
  // day, not by 24 hours: a time just before midnight is no longer today just after it.
  return storedTime != 0 && StoredDate::FromBinary(storedTime).LocalDay() == StoredDate::Now().LocalDay();
}

const GameTables& FileData::Tables() const {
  // Static, so that the reference returned for a record without a home stays valid.
  static const GameTables none;
  return home_.home ? home_.home->Tables() : none;
}

const FileDataHome& FileData::Home() const {
  if (!home_.home) throw std::logic_error("the record is kept nowhere");
  return *home_.home;
}

void FileData::AddEventPlayCount(const std::string& eventId) {
  // The table is asked first because indexing the rows adds one for an id that has none.
  if (Tables().EventDataDic.contains(eventId)) AddSaturated(EventPlayCounts[eventId].Count, 1);
}

const FileData::EventProgress* FileData::FindProgress(const std::string& eventId) const {
  const std::string* root = Tables().EventRefRootEventDic.Find(eventId);
  return root ? EventProgresses.Find(*root) : nullptr;
}

void FileData::PassEvent(const std::string& eventId) {
  const std::string* root = Tables().EventRefRootEventDic.Find(eventId);
  if (!root) return;
  // Each pass is counted, but the id is listed once: passing the same event twice adds 2 here and
  // a single entry below.
  AddSaturated(EventCounts[eventId].Count, 1);
  AppendOnce(EventProgresses[*root].EventPassIds, eventId);
}

bool FileData::IsPassedEvent(const std::string& eventId) const {
  const EventProgress* progress = FindProgress(eventId);
  return progress && Contains(progress->EventPassIds, eventId);
}

bool FileData::IsFamilyPassed(const std::string& topEventId) const {
  const EventData* event = Tables().EventDataDic.Find(topEventId);
  const std::vector<std::string>* family = Tables().EventRefChildEventsDic.Find(topEventId);
  const EventProgress* progress = EventProgresses.Find(topEventId);
  // Only the sizes are compared. That works because PassEvent lists an id once and files it under
  // its own root; a repeated or foreign id would make the family look complete too early.
  return event && event->IsTopEvent() && family && progress && progress->EventPassIds.size() == family->size();
}

void FileData::SelectAsk(const EventData::Ask& ask) {
  const std::string* root = Tables().EventRefRootEventDic.Find(ask.EventData->EventStruct.ID);
  if (root) AppendOnce(EventProgresses[*root].AskSelectIds, AskId(ask));
}

bool FileData::IsSelectedAsk(const EventData::Ask& ask) const {
  const EventProgress* progress = FindProgress(ask.EventData->EventStruct.ID);
  return progress && Contains(progress->AskSelectIds, AskId(ask));
}

void FileData::MeetRelativeIdentitie(int relativeIdentities) {
  if (!Tables().RelativeIdentityDataDic.contains(relativeIdentities)) return;
  AddSaturated(RelativeIdentitieCounts[relativeIdentities].Count, 1);
}

bool FileData::GetNarration(int narrationId) {
  // Has to be asked before the count, since the next line creates the row and the answer would
  // then be false every time.
  const bool firstGet = !NarrationCounts.Find(narrationId);
  AddSaturated(NarrationCounts[narrationId].Count, 1);
  return firstGet;
}

void FileData::Shared() {
  AddSaturated(ShareCount, 1);
  LastShareTime = StoredDate::Now().ToBinary();
}

int FileData::TodayLookAdGetDiamondNumbers() const {
  // Counts the times in adAwardTimes_, not the stored list, which LookAdGetDiamond trims.
  return static_cast<int>(std::ranges::count_if(adAwardTimes_, IsToday, &StoredDate::ToBinary));
}

void FileData::LookAdGetDiamond(int getCount, int maxNumbers) {
  // Past this check maxNumbers is at least 1, so the trimming below never erases from an empty
  // list.
  if (TodayLookAdGetDiamondNumbers() >= maxNumbers) return;
  AddSaturated(DiamondCount, getCount);
  // A day's worth of times is all that a restart needs to know.
  std::vector<std::int64_t>& stored = EveryLookAdGetDiamondTimes;
  if (std::ssize(stored) > maxNumbers) stored.erase(stored.begin());
  // Both lists get the same moment: this one feeds today's count, the other goes into the stored
  // form.
  adAwardTimes_.push_back(StoredDate::Now());
  stored.push_back(adAwardTimes_.back().ToBinary());
}

void FileData::InitFileDataParamToTransfer(ITransfer& transfer) const {
  // Totals are taken in 64 bits and cut to the range of int only here, so a long sum of meetings
  // stops at the largest int.
  const auto setCount = [&transfer](int id, std::int64_t count) { transfer.SetProperty(id, Saturate(count)); };
  setCount(LifeProperties::LookAdCount, LookAdCount);
  setCount(LifeProperties::ShareCount, ShareCount);
  setCount(LifeProperties::GameCount, GameCount);
  setCount(LifeProperties::GameRandomCount, GameRundomCount);
  setCount(LifeProperties::OutInTendency, LastOutInTendency);
  setCount(LifeProperties::CognitionTendency, LastCognitionTendency);
  setCount(LifeProperties::UseRedFlowerCount, UseRedFlowerCount);
  setCount(LifeProperties::GetNaturalGiftCount, std::ssize(NaturalGiftIds));

  std::int64_t relativesMet = 0;
  std::int64_t meetings = 0;
  for (const auto& [id, count] : RelativeIdentitieCounts.Rows()) {
    // The id of a relative identity is used directly as the property id for its number of
    // meetings.
    setCount(id, count);
    if (count > 0) ++relativesMet;
    meetings += count;
  }
  setCount(LifeProperties::MeetRelativeIdentityTypeCount, relativesMet);
  setCount(LifeProperties::MeetRelativeIdentitiesCount, meetings);

  // A row may exist without a passed event, since SelectAsk creates one as well; such a family is
  // not counted as unlocked.
  const auto isBegun = [](const EventProgress& progress) { return !progress.EventPassIds.empty(); };
  setCount(LifeProperties::UnlockEventCount, std::ranges::count_if(EventProgresses.Rows(), isBegun));
  setCount(LifeProperties::ReachEventCount, std::ssize(EventAllPassIds));
  // Written last, so a bonus whose id matches one of the counters above is the value that is set
  // in the end.
  for (const auto& [id, bonus] : PropertyDatas.Rows()) transfer.SetProperty(id, bonus);
}

void FileData::UpdateFileVersion(int currentVersion, bool clear) {
  // Any other number counts as a change, a lower one too.
  if (currentVersion == FileVersion) return;
  if (clear) {
    ForgetPlay();
  } else {
    // Needs a home: against the empty tables of a record without one, Prune would remove every id
    // it checks.
    Prune(Tables());
  }
  FileVersion = currentVersion;
}

// Clears talents, narrations, meetings, event progress and the game counts. Diamonds, flowers,
// bonuses, gift codes, tendencies and fight records stay.
void FileData::ForgetPlay() {
  NaturalGiftIds.clear();
  NaturalGiftIds_RedPoint.clear();
  NarrationCounts.Clear();
  RelativeIdentitieCounts.Clear();
  EventPlayCounts.Clear();
  EventProgresses.Clear();
  EventAllPassIds.clear();
  EventCounts.Clear();
  GameCount = 0;
  GameRundomCount = 0;
}

void FileData::Prune(const GameTables& tables) {
  const auto isNoTalent = [&tables](int id) { return !tables.NaturalGiftDataDic.contains(id); };
  const auto isEvent = [&tables](const std::string& id) { return tables.EventDataDic.contains(id); };
  // The check for existence comes first because at() throws for an unknown id.
  const auto isTopEvent = [&](const std::string& id) { return isEvent(id) && tables.EventDataDic.at(id).IsTopEvent(); };

  std::erase_if(NaturalGiftIds, isNoTalent);
  std::erase_if(NaturalGiftIds_RedPoint, isNoTalent);
  NarrationCounts.Retain([&](const auto& row) { return tables.NarrationDataDic.contains(row.ID); });
  RelativeIdentitieCounts.Retain([&](const auto& row) { return tables.RelativeIdentityDataDic.contains(row.ID); });
  EventPlayCounts.Retain([&](const auto& row) { return isTopEvent(row.EventID); });
  EventCounts.Retain([&](const auto& row) { return isEvent(row.ID); });
  EventProgresses.Retain([&](EventProgress& row) {
    // The lists of passed events are cleaned while the rows are filtered, so that removed events
    // do not count towards the size that IsFamilyPassed compares.
    std::erase_if(row.EventPassIds, std::not_fn(isEvent));
    return isTopEvent(row.EventID);
  });
  // Must come after the progress is pruned, as it judges each family anew. If a family grew from 3
  // events to 4 and 3 are passed, its id is dropped here.
  std::erase_if(EventAllPassIds, [this](const std::string& id) { return !IsFamilyPassed(id); });
}
