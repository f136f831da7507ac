#pragma once

#include <cstdint>
#include <memory>

#include "platform/accounts.h"
#include "platform/ads.h"
#include "sim/services/ad_request.h"

class DataController;

// Keeps one rewarded video loaded and shows it on request. The configuration value "TapTap_AdKey" decides: "null"
// (or none) grants every request, "dont" refuses every one, and seven fields name the game to the ad service.
// Part of the controller.
class RewardedAds {
 public:
  explicit RewardedAds(DataController& controller) : controller_(controller) {}

  void InitTapAd(const platform::User& user);
  void LookAd(AdPosition pos, AdCallback callBackAction);

 private:
  void Load(std::int64_t spaceId);
  void LookAd_TapTap(AdCallback answer);
  void Show(AdCallback answer);

  DataController& controller_;
  std::shared_ptr<platform::RewardedVideo> tapRewardAd_;  // Null until it has loaded; then kept for every request.
};
