#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A refusal or failure of the game platform. Awaiting one of its tasks raises it.
class Error : public std::runtime_error {
 public:
  static constexpr int LoginCancelled = 80002;

  Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace platform
