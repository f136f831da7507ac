#include "data/update/asset_update_manager.h"

#include "data/cache/stage_load_manager.h"
#include "data/config/framework_config_asset.h"
#include "data/update/asset_update.h"
#include "engine/application/application.h"
#include "engine/assets/archive.h"
#include "engine/core/engine.h"

using namespace engine;
using namespace Corvane::Data;

namespace {

bool IsWholeBundle(std::string_view bytes) {
  try {
    Archive::FromBytes(std::string(bytes));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// An error page or a cut-off upload in a bundle's place would keep the game from starting.
bool KeepsBundlesWhole(const std::string& installed, std::string_view download) {
  return IsWholeBundle(download) || !IsWholeBundle(installed);
}

}  // namespace

namespace Corvane::AssetLoader::Update {

FilesAssetUpdater::FilesAssetUpdater(std::string persistentDir, std::string streamingAssetDir,
                                     std::optional<int> timeOutValue)
    : PersistenDir(std::move(persistentDir)),
      StreamingAssetDir(std::move(streamingAssetDir)),
      TimeOutValue(timeOutValue) {}

std::shared_ptr<WaitAssetUpdating> FilesAssetUpdater::UpdateAsset(Component& host, const std::string& webPath) {
  return StartAssetUpdate(host, {.dir = PersistenDir,
                                 .webPath = webPath,
                                 .packagedList = StreamingAssetDir + PackagedListFile,
                                 .versionListMinutes = TimeOutValue,
                                 .serverSeconds = serverSeconds,
                                 .lastStep = "更新完成...",
                                 .copy = AssetLoaderHandle::CopyStreamingFileToPersistentDataPath});
}

}  // namespace Corvane::AssetLoader::Update

AssetUpdateManager& AssetUpdateManager::Instance() { return Slot<AssetUpdateManager>(); }

AssetUpdateManager::AssetUpdateManager() {
  constexpr int TimeOutSeconds = 1000;
  auto& cache = Corvane::StageLoadCache::StageLoadManager::Settings();
  cache.WebRequestTimeOut = TimeOutSeconds;
  cache.MD5Keys.emplace_back("x-oss-hash-crc64ecma");
}

std::shared_ptr<WaitAssetUpdating> AssetUpdateManager::UpdateAsset(Component& host, const std::string& webPath) {
  constexpr int ThreeDaysInMinutes = 4320;
  return StartAssetUpdate(host, {.dir = FrameworkConfigAsset::PlatformFolder(),
                                 .webPath = webPath,
                                 .packagedList = Application::StreamingDir() / PackagedListFile,
                                 .versionListMinutes = ThreeDaysInMinutes,
                                 .serverSeconds = serverSeconds,
                                 .versionKey = VersionKey,
                                 .lastStep = "进入游戏...",
                                 .copy = AssetLoaderHandle::CopyStreamingFileToPersistentDataPath,
                                 .mayReplace = KeepsBundlesWhole});
}
