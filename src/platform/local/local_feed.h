#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/feed.h"
#include "platform/local/script.h"

namespace platform {

// A feed that is an album in the data folder: each post is a numbered picture with its text in a file beside it.
class LocalFeed final : public Feed, private engine::Object {
 public:
  LocalFeed(std::filesystem::path album, const Script& script) : album_(std::move(album)), script_(script) {}

  void Publish(const std::vector<std::filesystem::path>& pictures, const std::string& text) override;

 private:
  bool Keep(const std::filesystem::path& picture, const std::string& text) const;

  std::filesystem::path album_;
  const Script& script_;
};

}  // namespace platform
