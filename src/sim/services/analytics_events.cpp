/*
 * Turns game state into named events with property lists. Each public function logs a line, builds
 * its properties and passes them to Send, which puts the player's id in front and hands the result
 * to the platform. GameStart and GameEnd share Describe, so both report a life with the same
 * fields.
 */
#include "sim/services/analytics_events.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/sdk.h"
#include "sim/data_controller.h"

using engine::LogWarning;
using platform::Analytics;

namespace AnalyticsEvents {
namespace {

// Takes the list by value, so the id can go in at its front without touching the caller's.
void Send(DataController& controller, const std::string& name, Analytics::Properties properties) {
  properties.emplace(properties.begin(), "#player_id", controller.SDKUserID());
  controller.Sdk().GetAnalytics().TrackEvent(name, properties);
}

// The talents go out as one text: 3 and 7 become ["3","7"]. An empty list is handled apart,
// because the same format would turn it into [""], a list with one empty name.
Analytics::Properties Describe(const ITransfer& life) {
  const std::vector<int>& talents = life.NaturalGifts();
  Analytics::Value firstEvent;
  // A life without events sends the default-constructed value.
  if (!life.EventDatas().empty()) firstEvent = life.EventDatas().front();
  return {{"#level_sex", life.GetProperty(RunningData::Sex)},
          {"#level_identity", life.GetProperty(RunningData::PlayerIdentity)},
          {"#level_select_tag", talents.empty() ? "[]" : fmt::format("[\"{}\"]", fmt::join(talents, "\",\""))},
          {"#level_event", firstEvent},
          {"#level_enemy", life.GetProperty(RunningData::RelativeIdentity)}};
}

}  // namespace

void EnterGame(DataController& controller) {
  LogWarning("开始埋点UploadEvent_EnterGame");
  const FileData& save = controller.FileData();
  Send(controller, "#enter_game",
       {{"#player_tag_count", static_cast<int>(save.NaturalGiftIds.size())},
        {"#player_look_ad_count", save.LookAdCount},
        {"#player_share_count", save.ShareCount}});
}

void GameStart(DataController& controller, const ITransfer& life) {
  LogWarning("开始埋点UploadEvent_GameStart");
  Send(controller, "#game_start", Describe(life));
}

// The two counts come from the controller here, while EnterGame reads its counts from the save.
void GameEnd(DataController& controller, const ITransfer& life) {
  LogWarning("开始埋点UploadEvent_GameEnd,ad:{},share:{}", controller.LookAdCount, controller.ShareCount);
  Analytics::Properties properties = Describe(life);
  properties.emplace_back("#level_share_count", controller.ShareCount);
  properties.emplace_back("#level_ad_count", controller.LookAdCount);
  Send(controller, "#game_end", std::move(properties));
}

void Share(DataController& controller, int result) {
  LogWarning("开始埋点UploadEvent_Share");
  Send(controller, "#share", {{"#share_result", result}});
}

void Ad(DataController& controller, int result, int pos) {
  LogWarning("开始埋点UploadEvent_Ad");
  Send(controller, "#look_ad", {{"#look_ad_result", result}, {"#look_ad_pos", pos}});
}

}  // namespace AnalyticsEvents
