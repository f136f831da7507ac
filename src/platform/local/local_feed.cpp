/*
 * Stands in for a feed by copying each picture, with the text beside it, into the album folder.
 * Publish hands the work to Later and reports one result, while Keep stores a single picture.
 */
#include "platform/local/local_feed.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/disk/files.h"
#include "platform/local/later.h"

namespace platform {

using namespace engine;

void LocalFeed::Publish(const std::vector<std::filesystem::path>& pictures, const std::string& text) {
  Later(*this, [this, pictures, text] {
    if (script_.feedCode != Published) return OnResult(script_.feedCode, "");
    // Stops at the first picture that fails, and those already copied stay. An empty list counts
    // as kept.
    const bool kept = std::ranges::all_of(pictures, [&](const auto& picture) { return Keep(picture, text); });
    OnResult(kept ? Published : PublishFailed, kept ? album_.string() : "图片未能保存");
  });
}

bool LocalFeed::Keep(const std::filesystem::path& picture, const std::string& text) const {
  const std::optional<std::string> bytes = ReadFile(picture);
  if (!bytes) return false;

  std::filesystem::path kept;
  std::error_code ignored;
  // The empty path forces the first pass. With 0001.png and 0002.png there, the next png becomes
  // 0003.png.
  for (int number = 1; kept.empty() || std::filesystem::exists(kept, ignored); ++number) {
    kept = album_ / fmt::format("{:04}{}", number, picture.extension().string());
  }
  return ReplaceFile(kept, *bytes) && ReplaceFile(kept.replace_extension(".txt"), text);
}

}  // namespace platform
