/*
 * Starts the ad service from one configuration string, loads a rewarded video and turns its
 * showing into a single result for the caller. InitTapAd must come first, since its start callback
 * triggers Load, and Load fills `tapRewardAd_` once the service reports the video as loaded.
 * LookAd wraps the caller's callback with the bookkeeping, and LookAd_TapTap either answers at
 * once or goes on to Show.
 */
#include "sim/platform_glue/rewarded_ads.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/tools/string_tools.h"
#include "platform/sdk.h"
#include "sim/platform_glue/ad_adapters.h"
#include "sim/tables/game_config.h"

using namespace Corvane::Tools;
using namespace engine;

namespace {

// Positions of the comma-separated fields in the ad key. The last name is no field but their
// number, 7, so a new field belongs before it and changes the length that InitTapAd accepts.
enum KeyField : std::size_t {
  MediaId,
  MediaName,
  MediaKey,
  MediaVersion,
  ChannelField,
  ClientId,
  SpaceId,
  KeyFieldCount
};

// It holds the media key, so it is never logged.
std::string AdKey() { return FindConfigValue("TapTap_AdKey").value_or("null"); }

// One showing. A video ends with several notices; the first that settles it answers, and the rest find nobody.
struct Showing {
  void Answer(int outcome, const std::string& message) {
    // The callback is taken out before it is called, so a notice that arrives during the call
    // finds it empty.
    if (callback) std::exchange(callback, nullptr)(outcome, message);
  }

  AdCallback callback;
  int result = AdNotWatched;
};

}  // namespace

void RewardedAds::InitTapAd(const platform::User& user) {
  const std::vector<std::string> fields = StringTools::Split(AdKey(), ",");
  // The words "null" and "dont" have no seven fields and end here without an error; LookAd_TapTap
  // deals with them.
  if (fields.size() != KeyFieldCount) return;
  const auto mediaId = StringTools::TryParse<std::int64_t>(fields[MediaId]);
  const auto spaceId = StringTools::TryParse<std::int64_t>(fields[SpaceId]);
  if (!mediaId || !spaceId) return LogError("配置错误[TapTap_AdKey]：第一个和最后一个字段需要是整数");

  const platform::AdConfig config{.mediaId = *mediaId,
                                  .mediaName = fields[MediaName],
                                  .mediaKey = fields[MediaKey],
                                  .mediaVersion = fields[MediaVersion],
                                  .channel = fields[ChannelField],
                                  .clientId = fields[ClientId]};
  // Loading waits for the service's start callback, which uses `this`, so this object must still
  // exist when it comes.
  sdk_->GetAds().Start(config, std::make_shared<TapADNCustomControllerWrapper>(user),
                       [this, spaceId] { Load(*spaceId); });
}

void RewardedAds::Load(std::int64_t spaceId) {
  std::shared_ptr<platform::RewardedVideo> video =
      sdk_->GetAds().MakeRewardedVideo({.spaceId = spaceId, .rewardCount = 1});
  TapADNRewardVideoAdLoadListener::Callbacks callbacks{
      // Moved out at once, so that a service that keeps its listener holds no circle of owners.
      .loaded =
          [this, loading = video]() mutable {
            if (loading) tapRewardAd_ = std::move(loading);
          },
      .error = [](int code, const std::string& message) { LogError("拉取广告失败,code:{},error:{}", code, message); }};
  video->Load(std::make_shared<TapADNRewardVideoAdLoadListener>(std::move(callbacks)));
}

void RewardedAds::LookAd(AdPosition pos, AdCallback callBackAction) {
  LookAd_TapTap([this, pos, callBackAction = std::move(callBackAction)](int result, const std::string& message) {
    // A watched ad is booked before the caller hears of it, so the callback already meets the
    // updated books. The attempt is booked afterwards, whatever the result.
    if (result == AdWatched) books_.watched();
    if (callBackAction) callBackAction(result, message);
    books_.tried(result, pos);
  });
}

void RewardedAds::LookAd_TapTap(AdCallback answer) {
  const std::string key = AdKey();
  // A missing setting also reads as "null", so without a key the ad counts as watched and nothing
  // is shown. These early answers reach the caller before LookAd returns.
  if (key == "null") return answer(AdWatched, "");
  if (key == "dont") return answer(AdNotWatched, "暂时无法看广告");
  if (!sdk_->GetAds().HasStarted()) return answer(AdNotWatched, "广告尚未初始化");
  if (!tapRewardAd_) return answer(AdNotWatched, "尚未加载好视频,无法播放");
  Show(std::move(answer));
}

void RewardedAds::Show(AdCallback answer) {
  // Shared by the four callbacks, which keep it alive after this function returns.
  const auto showing = std::make_shared<Showing>(Showing{.callback = std::move(answer)});
  // The reward only notes the result, and close delivers it: reward then close answers 1, close
  // alone 0. Skip answers 0 itself, and a close after it has no effect.
  TapADNRewardVideoInteractionListener::Callbacks callbacks{
      .close = [showing] { showing->Answer(showing->result, ""); },
      .reward = [showing] { showing->result = AdWatched; },
      .skip = [showing, this] { showing->Answer(AdNotWatched, config_.PassLookAdShow); },
      .error = [showing](int, const std::string& message) { showing->Answer(AdNotWatched, message); }};
  tapRewardAd_->Show(std::make_shared<TapADNRewardVideoInteractionListener>(std::move(callbacks)));
}
