#include "platform/local/local_sdk.h"

#include "engine/core/engine.h"
#include "engine/disk/files.h"

namespace platform {
namespace {

std::filesystem::path InDataDir(const char* path) { return engine::Engine::Current().Options().dataDir / path; }

// Before anything in it is read: through a link in its place the account would be someone else's file, and one that
// cannot be read would be moved aside where the link points.
std::filesystem::path OwnFolder() {
  std::filesystem::path folder = InDataDir("platform");
  try {
    engine::MakeFolders(folder);
  } catch (const std::system_error&) {
    // The first write into it says why.
  }
  return folder;
}

}  // namespace

LocalSdk::LocalSdk()
    : accounts_(OwnFolder() / "account.json", script),
      gate_(script),
      analytics_(InDataDir("platform/analytics.jsonl")),
      achievements_(InDataDir("platform/achievements.json"), script),
      ads_(script),
      feed_(InDataDir("shared"), script) {}

void LocalSdk::Start(const SdkConfig& config) {
  if (script.startError) throw *script.startError;
  config_ = config;
}

}  // namespace platform
