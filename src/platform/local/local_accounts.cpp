#include "platform/local/local_accounts.h"

#include <nlohmann/json.hpp>
#include <random>
#include <tuple>

#include "platform/local/later.h"

namespace platform {

using namespace engine;

namespace {

constexpr int IdLength = 24;

// Not from the engine's seed: to a level server the id is the player, and two games may be given the same seed.
std::string NewId() {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  for (int i = 0; i < IdLength; ++i) id += Digits[entropy() % Digits.size()];
  return id;
}

User UserOf(const std::string& id) { return {.objectId = id, .nickname = "本机玩家"}; }

}  // namespace

Task<std::optional<User>> LocalAccounts::CurrentUser() {
  return AnswerLater<std::optional<User>>(*this, script_.currentUserError, [this] {
    return Account().loggedIn ? std::optional(UserOf(Account().id)) : std::nullopt;
  });
}

Task<User> LocalAccounts::Login() {
  return AnswerLater<User>(*this, script_.loginError, [this] {
    if (Account().id.empty()) Account().id = NewId();
    SetLoggedIn(true);
    return UserOf(Account().id);
  });
}

Task<> LocalAccounts::Logout() {
  return AnswerLater<void>(*this, script_.logoutError, [this] {
    SetLoggedIn(false);
    return std::monostate();
  });
}

LocalAccounts::Stored& LocalAccounts::Account() {
  if (account_) return *account_;
  account_.emplace();
  // A file that is there but cannot be read is set aside, never taken for a missing one: the player's levels on the
  // server belong to the id in there, so it is kept for whoever can mend it.
  const std::optional<std::string> text = file_.Read();
  if (!text) return *account_;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_object() && json["id"].is_string()) {
    account_->id = json["id"];
    account_->loggedIn = !account_->id.empty() && json["loggedIn"] == true;
  } else {
    file_.SetAside("不是账号");
  }
  return *account_;
}

void LocalAccounts::SetLoggedIn(bool loggedIn) {
  Account().loggedIn = loggedIn;
  // A folder that cannot be written is logged, and is no reason to keep the player out.
  std::ignore = file_.Replace(nlohmann::json{{"id", Account().id}, {"loggedIn", loggedIn}}.dump());
}

void LocalGate::Start(const std::string& userId) {
  userId_ = userId;
  Later(*this, [this] { OnResult(script_.gateCode, ""); });
}

}  // namespace platform
