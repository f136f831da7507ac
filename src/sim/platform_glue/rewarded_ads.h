#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/accounts.h"
#include "platform/ads.h"
#include "sim/platform_glue/ad_request.h"

namespace platform {
class Sdk;
}
struct GameConfig;

// Keeps one rewarded video loaded and shows it on request. The configuration value "TapTap_AdKey" decides: "null"
// (or none) grants every request, "dont" refuses every one, and seven fields name the game to the ad service.
// Part of the controller, which gives it its slot of the platform, its configuration values and what it books of each
// attempt; the controller outlives it.
class RewardedAds {
 public:
  struct Books {
    std::function<void()> watched;                          // Before the caller hears of an ad watched to its reward.
    std::function<void(int result, AdPosition pos)> tried;  // After the caller has heard, for every attempt.
  };

  RewardedAds(const std::shared_ptr<platform::Sdk>& sdk, const GameConfig& config, Books books)
      : sdk_(sdk), config_(config), books_(std::move(books)) {}

  void InitTapAd(const platform::User& user);
  void LookAd(AdPosition pos, AdCallback callBackAction);

 private:
  void Load(std::int64_t spaceId);
  void LookAd_TapTap(AdCallback answer);
  void Show(AdCallback answer);

  const std::shared_ptr<platform::Sdk>& sdk_;
  const GameConfig& config_;
  Books books_;
  std::shared_ptr<platform::RewardedVideo> tapRewardAd_;  // Null until it has loaded; then kept for every request.
};
