#pragma once

#include <optional>
#include <string>

namespace platform {

class Accounts;
class Achievements;
class Ads;
class Analytics;
class Feed;
class Gate;

enum class Region { MainlandChina, Overseas };

struct SdkConfig {
  struct AnalyticsOptions {
    bool enabled = false;
    std::string channel;
    std::optional<std::string> gameVersion;
    bool collectAdvertiserId = false;
  };
  struct GateOptions {
    bool showSwitchAccount = false;
    bool usePlatformLogin = false;
  };

  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  Region region = Region::MainlandChina;
  AnalyticsOptions analytics;
  GateOptions gate;
};

// Everything that the game asks of the platform it is published on. The services live as long as the Sdk, and every
// answer arrives on the main thread. LocalSdk is the implementation that needs no platform at all.
class Sdk {
 public:
  virtual ~Sdk() = default;

  // May be called again, and raises when it fails.
  virtual void Start(const SdkConfig& config) = 0;

  virtual Accounts& GetAccounts() = 0;
  virtual Gate& GetGate() = 0;
  virtual Analytics& GetAnalytics() = 0;
  virtual Achievements& GetAchievements() = 0;
  virtual Ads& GetAds() = 0;
  virtual Feed& GetFeed() = 0;
};

}  // namespace platform
