#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/dropdown.h"
#include "levels/model/custom_event_json_data.h"

// Runs the drop-down on its node, which says to which event a choice leads. It follows the level as events come, go and
// are renamed, and never lets a link close a ring.
class LinkPicker : public engine::Component {
 public:
  // The link, or the name of the event behind it, has changed.
  engine::Event<> OnChanged;

  void Load(std::shared_ptr<LevelModel> level, EventData::Ask& ask);
  // The same choice, after its event has moved it.
  void Rebind(EventData::Ask& ask) { ask_ = &ask; }

 private:
  void OnCreate() override;

  void Reset();
  void Offer(const EventData& event);
  void Choose(int entry);
  void OnAddEvent(LevelModel& level, EventData& event);
  void OnRemoveEvent(LevelModel& level, EventData& event);
  void OnChangeEventName(LevelModel& level, EventData& event);
  void OnChangeLinkEvent(LevelModel& level, EventData* source, EventData* from, EventData* to);

  const std::string& OwnId() const { return ask_->EventData->EventStruct.ID; }
  int EntryOf(const std::string& id) const;  // 0 for an event that is not offered.

  engine::Ref<engine::Dropdown> dropdown_;
  std::shared_ptr<LevelModel> level_;
  EventData::Ask* ask_ = nullptr;
  std::vector<std::string> ids_;  // Behind the entries. The first is empty: no link.
};
