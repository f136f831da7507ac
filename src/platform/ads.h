#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct AdConfig {
  std::int64_t mediaId = 0;
  std::string mediaName;
  std::string mediaKey;  // A credential: never log it.
  std::string mediaVersion;
  std::string channel;
  std::string clientId;
  bool debugLog = false;
};

struct AdRequest {
  std::int64_t spaceId = 0;
  std::string rewardName;
  int rewardCount = 0;
};

// What the ad service may find out about the device, and what the game tells it instead.
class AdPrivacy {
 public:
  virtual ~AdPrivacy() = default;

  virtual bool CanUseLocation() const = 0;
  virtual std::optional<std::string> GetTapAdLocation() const = 0;
  virtual bool CanUsePhoneState() const = 0;
  virtual std::optional<std::string> GetDevImei() const = 0;
  virtual bool CanUseWifiState() const = 0;
  virtual bool CanUseWriteExternal() const = 0;
  virtual std::optional<std::string> GetDevOaid() const = 0;
  virtual bool Alist() const = 0;  // Whether it may list the installed applications.
  virtual bool CanUseAndroidId() const = 0;
  virtual std::optional<std::string> ProvideCustomer() const = 0;
};

class AdLoadListener {
 public:
  virtual ~AdLoadListener() = default;

  virtual void OnRewardVideoAdCached() = 0;
  virtual void OnRewardVideoAdLoad() = 0;
  virtual void OnError(int code, const std::string& message) = 0;
};

class AdInteractionListener {
 public:
  virtual ~AdInteractionListener() = default;

  virtual void OnAdShow() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool verified, int amount, const std::string& rewardName, int code,
                              const std::string& message) = 0;
  virtual void OnSkippedVideo() = 0;
  virtual void OnAdClick() = 0;
};

// One rewarded video. A listener is kept until its last notice has been sent.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void Load(std::shared_ptr<AdLoadListener> listener) = 0;
  virtual void Show(std::shared_ptr<AdInteractionListener> listener) = 0;
};

// The rewarded-video service.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Start(const AdConfig& config, std::shared_ptr<const AdPrivacy> privacy,
                     std::function<void()> onStarted) = 0;
  virtual bool HasStarted() const = 0;
  virtual std::shared_ptr<RewardedVideo> MakeRewardedVideo(const AdRequest& request) = 0;
};

}  // namespace platform
