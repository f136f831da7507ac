#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/update/asset_update.h"
#include "data/update/file_lists.h"
#include "data/update/wait_asset_updating.h"
#include "engine/scene/component.h"

namespace Corvane::AssetLoader {

// Brings an asset folder up to what the server offers under `webPath`, as jobs of `host`. With an empty `webPath` it
// only copies the packaged files out.
class IAssetUpdater {
 public:
  virtual ~IAssetUpdater() = default;
  virtual std::shared_ptr<WaitAssetUpdating> UpdateAsset(engine::Component& host, const std::string& webPath) = 0;
};

namespace Update {

// The framework's updater, for any folder. Once the folder exists it copies out only what is missing.
class FilesAssetUpdater : public IAssetUpdater {
 public:
  FilesAssetUpdater(std::string persistentDir, std::string streamingAssetDir, std::optional<int> timeOutValue = {});

  std::shared_ptr<WaitAssetUpdating> UpdateAsset(engine::Component& host, const std::string& webPath) override;
  static Data::VersionMap GetFileVersionDic(std::string_view versionText) {
    return Data::ParseVersionList(versionText);
  }

  std::string PersistenDir;
  std::string StreamingAssetDir;    // Where "files.txt" lies, with the closing slash.
  std::optional<int> TimeOutValue;  // The minutes for which the server's version list is cached.
  float serverSeconds = Data::ServerBudgetSeconds;
};

}  // namespace Update
}  // namespace Corvane::AssetLoader

using IAssetUpdate = Corvane::AssetLoader::IAssetUpdater;

// The game's updater, for the bundle folder. A new application version copies all packaged files out again.
class AssetUpdateManager final : public IAssetUpdate {
 public:
  static constexpr char VersionKey[] = "AssetUpdateManager_Version";

  static AssetUpdateManager& Instance();
  AssetUpdateManager();

  std::shared_ptr<WaitAssetUpdating> UpdateAsset(engine::Component& host, const std::string& webPath) override;
  static Corvane::Data::VersionMap GetFileVersionDic(std::string_view versionText) {
    return Corvane::Data::ParseVersionList(versionText);
  }

  // After this much game time with the server no further download starts, and once the one under way has ended the
  // game starts on the files that it has.
  float serverSeconds = Corvane::Data::ServerBudgetSeconds;
};
