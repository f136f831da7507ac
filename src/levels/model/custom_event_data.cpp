/*
 * Makes the record of a new level from an empty model, whose relative stays 0 if the table has
 * none.
 */
#include "levels/model/custom_event_data.h"

#include "levels/model/custom_event_json_data.h"
#include "sim/data_controller.h"

LevelRecord FileData::CustomEventData::New() {
  const auto& relatives = DataController::Instance().Tables().RelativeIdentityDataDic;
  LevelModel model;
  if (!relatives.empty()) model.RelativeIdentities = relatives.begin()->first;
  return std::make_shared<CustomEventData>(CustomEventData{.EventName = "未命名作战", .EventJson = model.GetJson()});
}
