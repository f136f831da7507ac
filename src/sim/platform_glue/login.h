#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/jobs/task.h"
#include "platform/accounts.h"
#include "sim/platform_glue/platform_settings.h"

namespace platform {
class Sdk;
}

// Starts the platform, logs the player in and takes them through the anti-addiction gate. Part of the controller,
// which gives it its slot of the platform and its settings; the controller outlives it.
class Login : public engine::Object {
 public:
  Login(const std::shared_ptr<platform::Sdk>& sdk, const PlatformSettings& settings) : sdk_(sdk), settings_(settings) {}

  // `initAction` hears each verdict of the gate from now on, and false for every failure before it.
  // `listenToFeed` subscribes to the feed's answers, once the platform has started.
  void InitTapSDK(std::function<void(bool)> initAction, std::function<void()> listenToFeed);

  const std::optional<platform::User>& CurrentUser() const { return user_; }
  std::string UserId() const { return user_ ? user_->objectId : ""; }
  const std::string& PlatformName() const { return platformName_; }

 private:
  engine::Task<> LogIn(std::function<void()> listenToFeed);
  void StartSdk(const std::function<void()>& listenToFeed);
  void Admit(platform::User user);
  void OnGateResult(int code, const std::string& message);
  engine::Task<> LogOut();
  void Answer(bool mayEnter) const;

  const std::shared_ptr<platform::Sdk>& sdk_;
  const PlatformSettings& settings_;
  std::function<void(bool)> initAction_;
  std::optional<platform::User> user_;
  std::string platformName_;
};
