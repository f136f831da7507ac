#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "sim/save/file_data.h"

// A user-made level: the relative across the table, and events that lead to one another by their choices. Play begins
// with the first event. Whoever edits or plays the level owns the model; the editor changes the event records directly
// and the rows catch up in GetJson.
class FileData::CustomEventJsonData {
 public:
  // The model of a level text, after Init. Null for a text that is no level, or one far larger than the editor allows.
  static std::shared_ptr<CustomEventJsonData> Read(std::string_view eventJson);
  // The row of a new, empty event. `counter` tells apart those that one player makes at the same moment.
  static EventStruct NewEventRow(std::string_view userId, int counter);

  // Builds the records from the rows.
  void Init();
  // The level text. Drops links to nowhere and events that the first does not lead to, and puts the others in the order
  // in which a walk along the choices meets them.
  std::string GetJson();
  // The events as a life plays them, the first one first: copies with their lines as they are shown, and without the
  // links that lead nowhere or close a ring, so that every way through them ends. Empty for a level without events.
  // None has the id of an event of the tables.
  std::vector<std::shared_ptr<const EventData>> EventsForPlay() const;

  // The first with that id, or null.
  const EventStruct* GetEventStruct(std::string_view id) const;
  std::shared_ptr<EventData> GetEventData(std::string_view id) const;

  std::shared_ptr<EventData> AddEvent(EventStruct row);
  // `row` is one of EventStructs or the row of one of EventDatas; any other is ignored.
  void RemoveEvent(const EventStruct& row);
  void ChagenEventName(const EventStruct& row, std::string name);
  // Only announces that a choice of `sourceID` has been led elsewhere.
  void ChangeLinkEvent(std::string_view sourceID, std::string_view fromID, std::string_view toID);

  // The events, in order, to which a choice of `sourceID` may lead: those from which no chain of links comes back.
  // Both take time in proportion to the level's size, whatever rings it holds.
  std::vector<std::shared_ptr<EventData>> LinkTargets(std::string_view sourceID) const;
  bool CanLink(std::string_view sourceID, std::string_view targetID) const;

  engine::Event<CustomEventJsonData&, EventData&> OnAddEvent;
  engine::Event<CustomEventJsonData&, EventData&> OnRemoveEvent;
  engine::Event<CustomEventJsonData&, EventData&> OnChangeEventName;
  // The choice's event, its former target and its new one. Each may be null.
  engine::Event<CustomEventJsonData&, EventData*, EventData*, EventData*> OnChangeLinkEvent;

  int RelativeIdentities = 0;
  std::vector<EventStruct> EventStructs;
  std::vector<std::shared_ptr<EventData>> EventDatas;  // One for each row, in the same order.

  BOOST_DESCRIBE_CLASS(CustomEventJsonData, (), (RelativeIdentities, EventStructs), (), ())
};

using LevelModel = FileData::CustomEventJsonData;
