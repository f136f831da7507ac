/*
 * Keeps the state of one life: its property values, the talents offered and chosen, and the events
 * it has met. After construction, properties change through SetProperty, which bounds them and
 * reports the change, and events are noted through Visit. The constructor fills the property map
 * directly, since SetProperty ignores ids that are not in it.
 */
#include "sim/life/running_data.h"

#include <algorithm>
#include <utility>

#include "sim/life/random_record.h"
#include "sim/life/talent_draw.h"
#include "sim/rules/lists.h"
#include "sim/save/save_keeper.h"
#include "sim/tables/game_config.h"
#include "sim/tables/game_tables.h"

RunningData::RunningData(GameTables& tables, const GameConfig& config, SaveKeeper& save, EventDraw drawEvent)
    : ITransfer(GameStateType::Init), tables_(tables), config_(config), save_(save), drawEvent_(std::move(drawEvent)) {
  for (const auto& [id, property] : tables_.PropertyDataDic) {
    properties_[id] = property.InitDataParam.GetInitPropertyValue();
  }
  save_.Record().InitFileDataParamToTransfer(*this);
  // These follow the save record's turn at the life, so the configured values stand, and they
  // precede the offer, which reads its size from NaturalGiftFilter.
  SetProperty(NaturalGiftSlot, config_.InitNaturalGiftSlot);
  SetProperty(NaturalGiftFilter, config_.InitNaturalGiftFilter);
  ResetFilteredNaturalGift();
}

std::optional<int> RunningData::TryGetProperty(int propertyId) const {
  const auto found = properties_.find(propertyId);
  return found == properties_.end() ? std::nullopt : std::optional(found->second);
}

void RunningData::SetProperty(int propertyId, int propertyValue) {
  const auto found = properties_.find(propertyId);
  if (found == properties_.end()) return;

  // A missing bound takes the value itself and so limits nothing. With only a maximum of 10, a
  // value of 12 makes min 12 and thus greater than max, which std::clamp does not allow; this form
  // gives 10.
  const InitDataParam& bounds = tables_.PropertyDataDic.at(propertyId).InitDataParam;
  const int min = bounds.TryGetMinValue().value_or(propertyValue);
  const int max = bounds.TryGetMaxValue().value_or(propertyValue);
  const int value = propertyValue < min ? min : std::min(propertyValue, max);
  OnPropertyChanged(*this, propertyId, std::exchange(found->second, value), value);
}

void RunningData::RandomPlayerIdentity() {
  const PlayerIdentityData* identity = RandomRecord(tables_.PlayerIdentityDataDic);
  if (!identity) return;
  SetProperty(PlayerIdentity, identity->PlayerIdentityStruct.ID);
  SetProperty(Sex, identity->DrawSex());
}

void RunningData::ResetFilteredNaturalGift(std::vector<int> saveNaturalGift) {
  if (const std::optional<int> offerSize = TryGetProperty(NaturalGiftFilter)) {
    const auto goes = [&saveNaturalGift](int id) { return !Contains(saveNaturalGift, id); };
    std::erase_if(chosen_, goes);
    std::erase_if(offered_, goes);
    // The offer begins with the saved ids, which AppendOnce keeps from doubling. With 4, 7 and 9
    // on offer and 7 saved, the erasing leaves 7, and a draw of 7, 2 and 5 then adds 2 and 5.
    const auto offer =
        DrawFreshTalents(tables_.NaturalGiftDataDic, config_, save_.Find(), *offerSize, saveNaturalGift, {});
    for (const int id : offer) AppendOnce(offered_, id);
  }
  const auto isOwned = [save = save_.Find()](const auto& entry) { return entry.second.CanSelect(save); };
  ownedTalentCount_ = static_cast<int>(std::ranges::count_if(tables_.NaturalGiftDataDic, isOwned));
}

void RunningData::AddEventData(const std::string& eventDataId) { Visit(tables_.EventDataDic.Find(eventDataId)); }

const EventData* RunningData::GetEvent(const EventData::Ask* ask, bool askNoNextReturnNull) {
  if (ask) {
    const EventData* linked = ask->NextEventID.empty() ? nullptr : tables_.EventDataDic.Find(ask->NextEventID);
    if (linked && linked->EventTriggerParam.CheckPass(this)) return Visit(linked);
    if (askNoNextReturnNull) return nullptr;
  }
  return Visit(drawEvent_(*this));
}

const EventData* RunningData::Visit(const EventData* event) {
  if (event) {
    // The list keeps order and repeats. The set compares addresses, so HasVisited needs the very
    // record that was visited, not a copy.
    visitedIds_.push_back(event->EventStruct.ID);
    visited_.insert(event);
  }
  return event;
}
