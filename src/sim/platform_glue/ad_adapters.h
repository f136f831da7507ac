#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/accounts.h"
#include "platform/ads.h"

// The ad service's three interfaces, in the form that the game wants them.

// The service may look things up for itself; the game hands it nothing.
class TapADNCustomControllerWrapper final : public platform::AdPrivacy {
 public:
  explicit TapADNCustomControllerWrapper(platform::User user) : TDSUser(std::move(user)) {}

  bool CanUseLocation() const override { return true; }
  std::optional<std::string> GetTapAdLocation() const override { return std::nullopt; }
  bool CanUsePhoneState() const override { return true; }
  std::optional<std::string> GetDevImei() const override { return std::nullopt; }
  bool CanUseWifiState() const override { return true; }
  bool CanUseWriteExternal() const override { return true; }
  std::optional<std::string> GetDevOaid() const override { return std::nullopt; }
  bool Alist() const override { return true; }
  bool CanUseAndroidId() const override { return true; }
  std::optional<std::string> ProvideCustomer() const override { return std::nullopt; }

  platform::User TDSUser;
};

// In both listeners, any callback may be left out.
using AdErrorCallback = std::function<void(int code, const std::string& message)>;

class TapADNRewardVideoAdLoadListener final : public platform::AdLoadListener {
 public:
  struct Callbacks {
    std::function<void()> cached;
    std::function<void()> loaded;
    AdErrorCallback error;
  };

  explicit TapADNRewardVideoAdLoadListener(Callbacks callbacks) : on_(std::move(callbacks)) {}

  void OnRewardVideoAdCached() override;
  void OnRewardVideoAdLoad() override;
  void OnError(int code, const std::string& message) override;

 private:
  Callbacks on_;
};

class TapADNRewardVideoInteractionListener final : public platform::AdInteractionListener {
 public:
  struct Callbacks {
    std::function<void()> close;
    std::function<void()> reward;
    std::function<void()> skip;
    AdErrorCallback error;
  };

  explicit TapADNRewardVideoInteractionListener(Callbacks callbacks) : on_(std::move(callbacks)) {}

  void OnAdShow() override;
  void OnAdClose() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  // The player has watched to the end, so the reward counts whether or not the service could verify it.
  void OnRewardVerify(bool verified, int amount, const std::string& rewardName, int code,
                      const std::string& message) override;
  void OnSkippedVideo() override;
  void OnAdClick() override;

 private:
  Callbacks on_;
};
