#pragma once

#include <optional>

#include "platform/local/local_accounts.h"
#include "platform/local/local_achievements.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_feed.h"
#include "platform/local/script.h"
#include "platform/sdk.h"

namespace platform {

// The platform of a game that is published on none. It keeps its files under "platform" in the data folder and the
// shared pictures under "shared", and sends nothing off the machine.
class LocalSdk final : public Sdk {
 public:
  LocalSdk();
  LocalSdk(const LocalSdk&) = delete;

  void Start(const SdkConfig& config) override;
  const std::optional<SdkConfig>& StartedWith() const { return config_; }

  LocalAccounts& GetAccounts() override { return accounts_; }
  LocalGate& GetGate() override { return gate_; }
  LocalAnalytics& GetAnalytics() override { return analytics_; }
  LocalAchievements& GetAchievements() override { return achievements_; }
  LocalAds& GetAds() override { return ads_; }
  LocalFeed& GetFeed() override { return feed_; }

  Script script;

 private:
  std::optional<SdkConfig> config_;
  LocalAccounts accounts_;
  LocalGate gate_;
  LocalAnalytics analytics_;
  LocalAchievements achievements_;
  LocalAds ads_;
  LocalFeed feed_;
};

}  // namespace platform
