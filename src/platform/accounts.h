#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/jobs/task.h"

namespace platform {

struct User {
  std::string objectId;
  std::optional<std::string> nickname;
};

// Who is playing.
class Accounts {
 public:
  virtual ~Accounts() = default;

  // The user who is still logged in from an earlier run, if any.
  virtual engine::Task<std::optional<User>> CurrentUser() = 0;
  virtual engine::Task<User> Login() = 0;
  virtual engine::Task<> Logout() = 0;
};

// The anti-addiction gate, which decides whether a user may play now. It may speak again at any time during play.
class Gate {
 public:
  static constexpr int Admitted = 500;
  static constexpr int Exited = 1000;
  static constexpr int OutsidePlayHours = 1030;
  static constexpr int PlayTimeUsedUp = 1050;
  static constexpr int VerificationAbandoned = 9002;

  virtual ~Gate() = default;

  virtual void Start(const std::string& userId) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
  virtual void Exit() = 0;

  engine::Event<int, const std::string&> OnResult;  // Code and text.
};

}  // namespace platform
