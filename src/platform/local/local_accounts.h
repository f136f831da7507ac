#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/disk/data_file.h"
#include "platform/accounts.h"
#include "platform/local/script.h"

namespace platform {

// The one account of this data folder. It is made at the first login and keeps its id from then on, across logouts. A
// file that cannot be read is set aside and told (DataFile), and a new account takes its place.
class LocalAccounts final : public Accounts, private engine::Object {
 public:
  LocalAccounts(std::filesystem::path file, const Script& script) : file_(std::move(file)), script_(script) {}

  engine::Task<std::optional<User>> CurrentUser() override;
  engine::Task<User> Login() override;
  engine::Task<> Logout() override;

 private:
  struct Stored {
    std::string id;
    bool loggedIn = false;
  };

  Stored& Account();
  void SetLoggedIn(bool loggedIn);

  engine::DataFile file_;
  const Script& script_;
  std::optional<Stored> account_;
};

// A gate that gives everyone the script's code.
class LocalGate final : public Gate, private engine::Object {
 public:
  explicit LocalGate(const Script& script) : script_(script) {}

  void Start(const std::string& userId) override;
  void EnterGame() override { playing_ = true; }
  void LeaveGame() override { playing_ = false; }
  void Exit() override { userId_.clear(); }

  const std::string& UserId() const { return userId_; }  // Empty outside Start and Exit.
  bool IsPlaying() const { return playing_; }

 private:
  const Script& script_;
  std::string userId_;
  bool playing_ = false;
};

}  // namespace platform
