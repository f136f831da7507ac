/*
 * Builds the fight record that a fixed set-up hands on when its life starts. Both builders settle
 * a relative, a place and the event to play, then let one helper copy sex, identity and talents
 * out of the life, so the life must already carry the player's choices. Reading a level can fail,
 * and then no record comes back.
 */
#include "screens/setup/fight_records.h"

#include "framework/tools/list_tools.h"
#include "levels/model/custom_event_data.h"
#include "levels/model/custom_event_json_data.h"
#include "sim/data_controller.h"

using namespace Corvane::Tools;

namespace FightRecords {
namespace {

using FightRecord = FileData::FightRecord;

constexpr int Home = 0;
constexpr int Away = 1;

// Anywhere, while the relative is still open.
int DrawPlace(int relativeId) {
  if (relativeId <= 0) return ListTools::GetRandom(std::vector{Home, Away});
  // Stays empty for an unknown relative or one with neither number above zero, and the draw then
  // falls back to Home.
  std::vector<int> places;
  if (const auto* relative = DataController::Instance().Tables().RelativeIdentityDataDic.Find(relativeId)) {
    if (relative->RelativeIdentityStruct.Home > 0) places.push_back(Home);
    if (relative->RelativeIdentityStruct.Away > 0) places.push_back(Away);
  }
  return places.empty() ? Home : ListTools::GetRandom(places);
}

FightRecord OneRound(const ITransfer& life, int relativeId, FightRecord::FightData half) {
  return {.Sex = life.GetProperty(RunningData::Sex),
          .PlayerIdentity = life.GetProperty(RunningData::PlayerIdentity),
          .NaturalGifts = life.NaturalGifts(),
          .RelativeIdentity = relativeId,
          .FightDatas = {std::move(half)},
          .EndRound = 1};
}

}  // namespace

FightRecord ForChallenge(const EventData& event, const ITransfer& life) {
  const int relativeId = event.EventTriggerParam.FirstTargetPropertyValue(RunningData::RelativeIdentity).value_or(0);
  // Home is 0, so the optional itself is tested below; a named Home is kept and not drawn anew.
  const std::optional<int> place = event.EventTriggerParam.FirstTargetPropertyValue(RunningData::HomeAndAway);
  return OneRound(life, relativeId,
                  {.HomeAndAway = place ? *place : DrawPlace(relativeId), .EventDataIds = {event.EventStruct.ID}});
}

bool CanPlay(const FileData::CustomEventData& level) {
  const std::shared_ptr<LevelModel> model = LevelModel::Read(level.EventJson);
  return model && !model->EventsForPlay().empty();
}

std::optional<FightRecord> ForLevel(const FileData::CustomEventData& level, const ITransfer& life) {
  const std::shared_ptr<LevelModel> model = LevelModel::Read(level.EventJson);
  if (!model) return std::nullopt;
  const auto events = model->EventsForPlay();
  if (events.empty()) return std::nullopt;

  // EventDataIds gets the first event only, while CustomEventDatas carries them all. The place is
  // drawn from both, whatever relative the level names.
  FightRecord record = OneRound(
      life, model->RelativeIdentities,
      {.HomeAndAway = DrawPlace(0), .EventDataIds = {events.front()->EventStruct.ID}, .CustomEventDatas = events});
  record.CustomEvent = level.ID;
  return record;
}

}  // namespace FightRecords
