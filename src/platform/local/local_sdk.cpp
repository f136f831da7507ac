#include "platform/local/local_sdk.h"

#include "engine/core/engine.h"

namespace platform {
namespace {

std::filesystem::path InDataDir(const char* path) { return engine::Engine::Current().Options().dataDir / path; }

}  // namespace

LocalSdk::LocalSdk()
    : accounts_(InDataDir("platform/account.json"), script),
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
