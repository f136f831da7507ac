#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace platform {

// The platform's social feed.
class Feed {
 public:
  static constexpr int Published = 10000;
  static constexpr int PublishFailed = 10100;
  static constexpr int PublishCancelled = 10200;
  static constexpr int Closed = 30100;

  virtual ~Feed() = default;

  virtual void Publish(const std::vector<std::filesystem::path>& pictures, const std::string& text) = 0;

  engine::Event<int, const std::string&> OnResult;  // Code and text. Other codes than those above end no share.
};

}  // namespace platform
