/*
 * Brings the player from platform start through login to the gate, and tells the stored action
 * whether they may enter. InitTapSDK starts the chain; a logged-in user is admitted to the gate,
 * whose results arrive later in OnGateResult. Failures on the way answer false at once. A later
 * gate result can answer again, so the action must bear more than one call.
 */
#include "sim/platform_glue/login.h"

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/error.h"
#include "platform/sdk.h"

using namespace engine;
using platform::Gate;

namespace {

constexpr const char* Channel = "TapTap";

}  // namespace

void Login::InitTapSDK(std::function<void(bool)> initAction, std::function<void()> listenToFeed) {
  initAction_ = std::move(initAction);
  LogIn(std::move(listenToFeed));
}

Task<> Login::LogIn(std::function<void()> listenToFeed) {
  try {
    // Inside the try block, so an exception from the platform's start also ends in a false answer.
    StartSdk(listenToFeed);
    std::optional<platform::User> user = co_await sdk_->GetAccounts().CurrentUser();
    // The login is asked for only if the platform has no current user.
    if (!user) user = co_await sdk_->GetAccounts().Login();
    Admit(*user);
    // Success gives no answer yet: the gate's result decides, and falling through would answer
    // false.
    co_return;
  } catch (const platform::Error& error) {
    LogInfo("encounter exception:{} message:{}", error.Code(), error.what());
    if (error.Code() == platform::Error::LoginCancelled) LogInfo("登录取消");
  } catch (const std::exception&) {
    LogCurrentException();
  }
  Answer(false);
}

void Login::StartSdk(const std::function<void()>& listenToFeed) {
  LogWarning("初始化TapSDK");
  const PlatformSettings& settings = settings_;
  sdk_->Start({.clientId = settings.ClientId,
               .clientToken = settings.ClientToken,
               .serverUrl = settings.CloudServerUrl,
               .region = platform::Region::MainlandChina,
               .analytics = {.enabled = true, .channel = Channel},
               .gate = {.showSwitchAccount = true, .usePlatformLogin = true}});

  listenToFeed();
  auto& onResult = sdk_->GetGate().OnResult;
  // InitTapSDK may run again on the same object. A second subscription would handle one gate
  // result twice.
  if (!onResult.IsSubscribed(*this, &Login::OnGateResult)) onResult.Subscribe(*this, &Login::OnGateResult);
}

void Login::Admit(platform::User user) {
  sdk_->GetGate().Start(user.objectId);
  // `user` is moved from here, so the gate gets its id beforehand and the analytics read from
  // `user_` afterwards.
  user_ = std::move(user);
  platformName_ = Channel;
  sdk_->GetAnalytics().SetUser(user_->objectId);
  sdk_->GetAnalytics().SetName(user_->nickname);
}

void Login::OnGateResult(int code, const std::string& message) {
  LogInfo("防沉迷回调,code:{},errorMsg:{}", code, message);
  Gate& gate = sdk_->GetGate();
  // A code without a case is logged and otherwise ignored, so the action hears nothing of it.
  switch (code) {
    case Gate::Admitted:
      gate.EnterGame();
      LogInfo("防沉迷通过开始游戏啦");
      Answer(true);
      break;
    case Gate::Exited:
      gate.LeaveGame();
      gate.Exit();
      LogInfo("退出账号,重置游戏");
      Answer(false);
      break;
    case Gate::OutsidePlayHours:
    case Gate::PlayTimeUsedUp:
    case Gate::VerificationAbandoned:
      // LogOut gives the false answer itself once the logout has ended.
      LogOut();
      LogInfo("因为各种状态未通过防沉迷,退出登录,重置游戏");
      break;
  }
}

Task<> Login::LogOut() {
  try {
    co_await sdk_->GetAccounts().Logout();
  } catch (const std::exception& error) {
    // The gate has said no, whatever became of the logout.
    LogWarning("退出登录失败：{}", error.what());
  }
  // The user is cleared before the answer, so an action that asks for CurrentUser finds none.
  user_.reset();
  sdk_->GetAnalytics().ClearUser();
  Answer(false);
}

void Login::Answer(bool mayEnter) const {
  // A copy, since the screens may start over from inside the call.
  if (const std::function<void(bool)> initAction = initAction_) initAction(mayEnter);
}
