#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "sim/records/achievement_data.h"
#include "sim/records/event_data.h"
#include "sim/records/identity_data.h"
#include "sim/records/narration_data.h"
#include "sim/records/property_data.h"
#include "sim/tables/natural_gift_table.h"

// The records of all tables, in table order, and what the links between events amount to. The controller builds them
// once; a pointer to a record holds as long as the engine runs.
struct GameTables {
  // A top event with what the draw needs of it at hand, so that a walk over thousands stays in few cache lines.
  struct TopEvent {
    const EventData* event;
    const std::vector<int>* usedTalents;
    const CompareDataParam* trigger;  // Copies of the event's own, side by side in TopEventConditions.
    const CompareDataParam* tendency;
    bool neverDrawn;
    bool fineWork;
    bool hasSpecialSelect;
  };

  // From the table registry. Raises ConfigError when a table is missing.
  static GameTables LoadProperty();

  engine::OrderedMap<int, PropertyData> PropertyDataDic;
  engine::OrderedMap<std::string, EventData> EventDataDic;  // Top events, then follow-ups.
  engine::OrderedMap<int, RelativeIdentityData> RelativeIdentityDataDic;
  engine::OrderedMap<int, PlayerIdentityData> PlayerIdentityDataDic;
  NaturalGiftTable NaturalGiftDataDic;
  engine::OrderedMap<int, NarrationData> NarrationDataDic;
  engine::OrderedMap<std::string, AchievementData> AchievementDataDic;

  // A top event's family is the event and all that its choices can lead to, depth first.
  engine::OrderedMap<std::string, std::vector<std::string>> EventRefChildEventsDic;
  // Under which top event an event is counted: the last one whose family it is in.
  engine::OrderedMap<std::string, std::string> EventRefRootEventDic;
  // The talents that the choices of a family ask for.
  engine::OrderedMap<std::string, std::vector<int>> EventUsedNaturalGiftsDic;
  std::vector<TopEvent> TopEvents;
  // Each top event's trigger, then its tendency. The draw tests thousands of them; copied next to each other they
  // take far fewer trips to memory than inside the events themselves.
  std::vector<CompareDataParam> TopEventConditions;
};
