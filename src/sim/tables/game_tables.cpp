/*
 * Copies the raw table rows into keyed records, then works out what the links between events
 * amount to: each top event's family, the root of each event, the talents a family asks for, and a
 * compact list for the draw. The events have to be complete before they are analysed, because that
 * step looks them up by id and keeps pointers to them. Those pointers lead into the same
 * GameTables, so a copy of it would still point into the original.
 */
#include "sim/tables/game_tables.h"

#include <unordered_set>

#include "data/tables/json_to_datas.h"
#include "sim/rules/lists.h"
#include "sim/tables/config_error.h"

using namespace engine;

namespace {

// Hands out the registry's own rows, not a copy, so what AddEvents writes into them stays in the
// table.
template <class Row>
std::vector<Row>& RowsOf() {
  auto* rows = JsonToDatas::Instance().GetDatas<Row>();
  if (!rows) throw ConfigError(Corvane::Data::RowName<Row>(), "缺少这张配置表");
  return *rows;
}

// A later row with the same id takes the earlier one's place.
template <class Key, class Record, class Row>
void AddRecords(OrderedMap<Key, Record>& records, const std::vector<Row>& rows) {
  for (const Row& row : rows) records.Replace(row.ID, row);
}

// A row of the event table is a top event for every later reader of that table too. A follow-up is marked as one
// in its record only; its own row keeps whatever the table says.
void AddEvents(GameTables& tables, std::vector<EventStruct>& topRows,
               const std::vector<EventContentStruct>& followUps) {
  // Has to come before the records are made, since they take their level from the row.
  for (EventStruct& row : topRows) row.PriorityLevel = EventStruct::TopLevel;
  AddRecords(tables.EventDataDic, topRows);
  for (const EventContentStruct& row : followUps) {
    // Replace hands back the stored record, which is marked in place. A follow-up with the id of a
    // top event takes that event's place and ends up at the sub level.
    tables.EventDataDic.Replace(row.ID, row).EventStruct.PriorityLevel = EventStruct::SubLevel;
  }
}

// Walks one top event's family along the choices. A link to nowhere is not followed.
class FamilyWalk {
 public:
  // The whole walk happens in the constructor; afterwards the two public lists are ready to be
  // moved out.
  FamilyWalk(const GameTables& tables, const std::string& topEventId) : tables_(tables) { Visit(topEventId); }

  std::vector<std::string> eventIds;
  std::vector<int> talentIds;

 private:
  // Adds an event before its choices are followed, so if A leads to B and C, and B leads to D, the
  // order is A, B, D, C.
  void Visit(const std::string& id) {
    const EventData* event = tables_.EventDataDic.Find(id);
    // The insertion fails for an event already seen. This ends loops, and lists an event once
    // however many choices lead to it: A to B and back to A gives A, B.
    if (!event || !visited_.insert(event).second) return;
    eventIds.push_back(id);
    for (const EventData::Ask& ask : event->AskCollection()) {
      if (ask.AskTriggerParam) NoteTalents(*ask.AskTriggerParam);
      if (!ask.NextEventID.empty()) Visit(ask.NextEventID);
    }
  }

  void NoteTalents(const CompareDataParam& condition) {
    for (const int id : condition.CheckPropertyIDRange(NaturalGiftData::FirstId, NaturalGiftData::IdSpan)) {
      AppendOnce(talentIds, id);
    }
  }

  const GameTables& tables_;
  std::unordered_set<const EventData*> visited_;
};

void AnalyseEvents(GameTables& tables, const std::vector<EventStruct>& topRows) {
  for (const EventStruct& row : topRows) {
    FamilyWalk walk(tables, row.ID);
    for (const std::string& id : walk.eventIds) tables.EventRefRootEventDic[id] = row.ID;
    // The ids are moved away here, so the loop above has to be done with them first.
    tables.EventRefChildEventsDic[row.ID] = std::move(walk.eventIds);
    tables.EventUsedNaturalGiftsDic[row.ID] = std::move(walk.talentIds);
  }
  const auto tops =
      std::ranges::count_if(tables.EventDataDic, [](const auto& entry) { return entry.second.IsTopEvent(); });
  // Two entries for each top event, so 3 top events reserve 6. The loop below applies the same
  // test as the count and therefore cannot outgrow the space; a reallocation would leave the
  // earlier pointers dangling.
  tables.TopEventConditions.reserve(2 * static_cast<std::size_t>(tops));  // Never moved, so pointers to them hold.
  for (const auto& [id, event] : tables.EventDataDic) {
    if (!event.IsTopEvent()) continue;
    // Braced initialisers run in the order written, which puts each event's trigger directly
    // before its tendency in TopEventConditions.
    tables.TopEvents.push_back({.event = &event,
                                .usedTalents = &tables.EventUsedNaturalGiftsDic.at(id),
                                .trigger = &tables.TopEventConditions.emplace_back(event.EventTriggerParam),
                                .tendency = &tables.TopEventConditions.emplace_back(event.EventTendencyParam),
                                .neverDrawn = event.EventStruct.FindType == EventStruct::NeverDrawn,
                                .fineWork = event.EventStruct.FineWork,
                                .hasSpecialSelect = event.HasSpecialSelect()});
  }
}

}  // namespace

GameTables GameTables::LoadProperty() {
  GameTables tables;
  AddRecords(tables.PropertyDataDic, RowsOf<PropertyStruct>());

  // Held by reference because the rows are needed twice: to make the records, and then as the
  // starting points of the family walks.
  std::vector<EventStruct>& topRows = RowsOf<EventStruct>();
  AddEvents(tables, topRows, RowsOf<EventContentStruct>());
  AnalyseEvents(tables, topRows);

  AddRecords(tables.RelativeIdentityDataDic, RowsOf<RelativeIdentityStruct>());
  AddRecords(tables.PlayerIdentityDataDic, RowsOf<PlayerIdentityStruct>());
  tables.NaturalGiftDataDic = NaturalGiftTable(RowsOf<NaturalGiftStruct>());
  AddRecords(tables.NarrationDataDic, RowsOf<NarrationStruct>());
  AddRecords(tables.AchievementDataDic, RowsOf<AchievementStruct>());
  return tables;
}
