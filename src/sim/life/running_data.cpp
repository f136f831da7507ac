#include "sim/life/running_data.h"

#include <algorithm>
#include <utility>

#include "sim/data_controller.h"
#include "sim/life/event_draw.h"
#include "sim/life/random_record.h"
#include "sim/rules/lists.h"

RunningData::RunningData(DataController& dataController) : ITransfer(GameStateType::Init), controller_(dataController) {
  for (const auto& [id, property] : controller_.Tables().PropertyDataDic) {
    properties_[id] = property.InitDataParam.GetInitPropertyValue();
  }
  controller_.FileData().InitFileDataParamToTransfer(*this);
  SetProperty(NaturalGiftSlot, controller_.Config().InitNaturalGiftSlot);
  SetProperty(NaturalGiftFilter, controller_.Config().InitNaturalGiftFilter);
  ResetFilteredNaturalGift();
}

std::optional<int> RunningData::TryGetProperty(int propertyId) const {
  const auto found = properties_.find(propertyId);
  return found == properties_.end() ? std::nullopt : std::optional(found->second);
}

void RunningData::SetProperty(int propertyId, int propertyValue) {
  const auto found = properties_.find(propertyId);
  if (found == properties_.end()) return;

  const InitDataParam& bounds = controller_.Tables().PropertyDataDic.at(propertyId).InitDataParam;
  const int min = bounds.TryGetMinValue().value_or(propertyValue);
  const int max = bounds.TryGetMaxValue().value_or(propertyValue);
  const int value = propertyValue < min ? min : std::min(propertyValue, max);
  OnPropertyChanged(*this, propertyId, std::exchange(found->second, value), value);
}

void RunningData::RandomPlayerIdentity() {
  const PlayerIdentityData* identity = RandomRecord(controller_.Tables().PlayerIdentityDataDic);
  if (!identity) return;
  SetProperty(PlayerIdentity, identity->PlayerIdentityStruct.ID);
  SetProperty(Sex, identity->DrawSex());
}

void RunningData::ResetFilteredNaturalGift(std::vector<int> saveNaturalGift) {
  if (const std::optional<int> offerSize = TryGetProperty(NaturalGiftFilter)) {
    const auto goes = [&saveNaturalGift](int id) { return !Contains(saveNaturalGift, id); };
    std::erase_if(chosen_, goes);
    std::erase_if(offered_, goes);
    for (const int id : controller_.GetInitNaturalGifts(*offerSize, saveNaturalGift)) AppendOnce(offered_, id);
  }
  const auto isOwned = [](const auto& entry) { return entry.second.CanSelect(); };
  ownedTalentCount_ = static_cast<int>(std::ranges::count_if(controller_.Tables().NaturalGiftDataDic, isOwned));
}

void RunningData::AddEventData(const std::string& eventDataId) {
  Visit(controller_.Tables().EventDataDic.Find(eventDataId));
}

const EventData* RunningData::GetEvent(const EventData::Ask* ask, bool askNoNextReturnNull) {
  const GameTables& tables = controller_.Tables();
  if (ask) {
    const EventData* linked = ask->NextEventID.empty() ? nullptr : tables.EventDataDic.Find(ask->NextEventID);
    if (linked && linked->EventTriggerParam.CheckPass(this)) return Visit(linked);
    if (askNoNextReturnNull) return nullptr;
  }
  return Visit(DrawEvent(tables, *this, controller_.FileData()));
}

const EventData* RunningData::Visit(const EventData* event) {
  if (event) {
    visitedIds_.push_back(event->EventStruct.ID);
    visited_.insert(event);
  }
  return event;
}
