/*
 * Turns moments of play into named events with properties and hands them to the platform's
 * analytics. The public functions gather their values and go through Send, which adds the player's
 * id. The start and the end of a life share Describe, so both carry the same description, read
 * from the life at the time of the call.
 */
#include "sim/platform_glue/analytics_events.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/sdk.h"
#include "sim/rules/life_properties.h"
#include "sim/rules/transfer.h"
#include "sim/save/file_data.h"

using engine::LogWarning;
using platform::Analytics;

namespace AnalyticsEvents {
namespace {

void Send(const Sender& sender, const std::string& name, Analytics::Properties properties) {
  // `properties` is this function's own copy, so putting the id in front of the other entries
  // leaves the caller's list as it was.
  properties.emplace(properties.begin(), "#player_id", sender.playerId);
  sender.sdk.GetAnalytics().TrackEvent(name, properties);
}

Analytics::Properties Describe(const ITransfer& life) {
  const std::vector<int>& talents = life.NaturalGifts();
  // Stays a default value if the life has no events yet; front() on an empty list would be
  // undefined.
  Analytics::Value firstEvent;
  if (!life.EventDatas().empty()) firstEvent = life.EventDatas().front();
  // The talents travel as one string in the form of a JSON array: 3 and 7 give ["3","7"]. No
  // talents need their own case, since the format would otherwise yield [""], an array with one
  // empty name.
  return {{"#level_sex", life.GetProperty(LifeProperties::Sex)},
          {"#level_identity", life.GetProperty(LifeProperties::PlayerIdentity)},
          {"#level_select_tag", talents.empty() ? "[]" : fmt::format("[\"{}\"]", fmt::join(talents, "\",\""))},
          {"#level_event", firstEvent},
          {"#level_enemy", life.GetProperty(LifeProperties::RelativeIdentity)}};
}

}  // namespace

void EnterGame(const Sender& sender, const FileData& save) {
  LogWarning("开始埋点UploadEvent_EnterGame");
  Send(sender, "#enter_game",
       {{"#player_tag_count", static_cast<int>(save.NaturalGiftIds.size())},
        {"#player_look_ad_count", save.LookAdCount},
        {"#player_share_count", save.ShareCount}});
}

void GameStart(const Sender& sender, const ITransfer& life) {
  LogWarning("开始埋点UploadEvent_GameStart");
  Send(sender, "#game_start", Describe(life));
}

void GameEnd(const Sender& sender, const ITransfer& life, int shareCount, int lookAdCount) {
  LogWarning("开始埋点UploadEvent_GameEnd,ad:{},share:{}", lookAdCount, shareCount);
  Analytics::Properties properties = Describe(life);
  properties.emplace_back("#level_share_count", shareCount);
  properties.emplace_back("#level_ad_count", lookAdCount);
  Send(sender, "#game_end", std::move(properties));
}

void Share(const Sender& sender, int result) {
  LogWarning("开始埋点UploadEvent_Share");
  Send(sender, "#share", {{"#share_result", result}});
}

void Ad(const Sender& sender, int result, int pos) {
  LogWarning("开始埋点UploadEvent_Ad");
  Send(sender, "#look_ad", {{"#look_ad_result", result}, {"#look_ad_pos", pos}});
}

}  // namespace AnalyticsEvents
