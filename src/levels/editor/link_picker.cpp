/*
 * Keeps a drop-down in step with the events to which a choice may lead. Load subscribes to the
 * level and fills the list; the level's announcements then add, remove or rename entries, or
 * rebuild them all. Choose stores the player's pick in the choice and announces it through the
 * level. `ids_` runs parallel to the options, so a change to one is made to the other at the same
 * index.
 */
#include "levels/editor/link_picker.h"

#include <algorithm>

#include "kit/dialogs/dialog_services.h"

using namespace engine;

namespace {

std::string EntryText(const EventData& event) {
  return event.EventStruct.Name.empty() ? "（没有名字）" : event.EventStruct.Name;
}

}  // namespace

void LinkPicker::OnCreate() {
  dropdown_ = GetNode().Get<Dropdown>();
  dropdown_->OnValueChanged.Subscribe(*this, &LinkPicker::Choose);
}

// Keeps a bare pointer to `ask`, which has to stay at its address until Rebind gives a new one.
void LinkPicker::Load(std::shared_ptr<LevelModel> level, EventData::Ask& ask) {
  level_ = std::move(level);
  ask_ = &ask;
  level_->OnAddEvent.Subscribe(*this, &LinkPicker::OnAddEvent);
  level_->OnRemoveEvent.Subscribe(*this, &LinkPicker::OnRemoveEvent);
  level_->OnChangeEventName.Subscribe(*this, &LinkPicker::OnChangeEventName);
  level_->OnChangeLinkEvent.Subscribe(*this, &LinkPicker::OnChangeLinkEvent);
  Reset();
}

void LinkPicker::Reset() {
  ids_ = {""};
  dropdown_->SetOptions({"无"});
  for (const auto& event : level_->LinkTargets(OwnId())) Offer(*event);
  // A stored target that is not on offer shows as entry 0, though the choice keeps its link.
  dropdown_->SetValueWithoutNotice(EntryOf(ask_->NextEventID));
}

void LinkPicker::Offer(const EventData& event) {
  ids_.push_back(event.EventStruct.ID);
  dropdown_->AddOption(EntryText(event));
}

void LinkPicker::Choose(int entry) {
  const std::string target = ids_.at(entry);
  // Links made elsewhere since the entries were listed may lead back here by now.
  if (!target.empty() && !level_->CanLink(OwnId(), target)) {
    DialogServices::Instance().ShowTip("那个事件会绕回这里，不能链接");
    return Reset();
  }
  // A copy, because the next line overwrites the stored id. The link is stored before it is
  // announced, as listeners rebuild their lists from the level.
  const std::string former = ask_->NextEventID;
  ask_->UpdateNextEventID(target);
  level_->ChangeLinkEvent(OwnId(), former, target);
  OnChanged();
}

void LinkPicker::OnAddEvent(LevelModel& level, EventData& event) {
  if (level.CanLink(OwnId(), event.EventStruct.ID)) Offer(event);
}

void LinkPicker::OnRemoveEvent(LevelModel& /*level*/, EventData& event) {
  const int entry = EntryOf(event.EventStruct.ID);
  // Also keeps the entry for no link from being erased.
  if (entry == 0) return;
  ids_.erase(ids_.begin() + entry);
  dropdown_->RemoveOption(entry);  // If that was the chosen one, this chooses the first.
}

void LinkPicker::OnChangeEventName(LevelModel& /*level*/, EventData& event) {
  const int entry = EntryOf(event.EventStruct.ID);
  if (entry == 0) return;
  dropdown_->RenameOption(entry, EntryText(event));
  if (entry == dropdown_->Value()) OnChanged();
}

void LinkPicker::OnChangeLinkEvent(LevelModel& /*level*/, EventData* /*source*/, EventData* from, EventData* to) {
  // Rebuilds for links directly onto this event. A change further up a chain is left to the check
  // in Choose.
  if (from == ask_->EventData || to == ask_->EventData) Reset();
}

int LinkPicker::EntryOf(const std::string& id) const {
  const auto found = std::ranges::find(ids_, id);
  return found == ids_.end() ? 0 : static_cast<int>(found - ids_.begin());
}
