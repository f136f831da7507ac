/*
 * Decides which folder the game's bundles are read from, has them updated and loaded into one
 * store, and answers asset requests from that store. LoadAllAssetBundlAsync either starts
 * UpdateTask, which loads after a successful update, or loads the packaged bundles directly. Later
 * requests pass through BundleFor, which finds the bundle file by category, and Folder, which
 * follows Use_PersistentDataPath at the time of the call.
 */
#include "data/loading/ab_loader.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "data/config/framework_config_asset.h"
#include "data/loading/all_bundles_load.h"
#include "data/update/asset_update_manager.h"
#include "engine/application/application.h"
#include "engine/core/engine.h"

using namespace engine;
using namespace Corvane::AssetLoader;
using namespace Corvane::Data;

ABLoader& ABLoader::Instance() { return Slot<ABLoader>(); }

void ABLoader::LoadAllAssetBundlAsync(const std::string& dataVersion, LoadProgress UpdateLoadingAction) {
  if (Use_PersistentDataPath) {
    RunningComp->StartJob(UpdateTask(RunningComp, ServerFolder(dataVersion), std::move(UpdateLoadingAction)));
  } else {
    LoadAllBundles(*RunningComp, store_, Folder(), std::move(UpdateLoadingAction));
  }
}

Job ABLoader::UpdateTask(Ref<Component> host, std::string webPath, LoadProgress report) {
  // The local pointer keeps the record alive for the check below, even if FallBackToPackage clears
  // `updating_` while the job waits.
  const auto update = updating_ = AssetUpdateManager::Instance().UpdateAsset(*host, webPath);
  co_await update;
  updating_ = nullptr;
  if (update->Result) {
    LoadAllBundles(*host, store_, Folder(), report);
  } else {
    report(1, false);
  }
}

const WaitAssetUpdating::AssetProgressStruct* ABLoader::UpdateProgress() const {
  return updating_ ? updating_->AssetProgress.get() : nullptr;
}

void ABLoader::FallBackToPackage() {
  // This drops the manifest too; LoadAllBundles would otherwise go on with the old one instead of
  // requesting the packaged one.
  store_ = {};
  updating_ = nullptr;
  Use_PersistentDataPath = false;
}

std::string ABLoader::ServerFolder(const std::string& dataVersion) const {
  if (AssetServerUrl.empty()) return {};
  // `host` and `host/` give the same folder.
  return AssetServerUrl + (AssetServerUrl.ends_with('/') ? "" : "/") + "taptap/x9/" + dataVersion;
}

void ABLoader::LoadAssetBundle(const std::string& abName) { store_.Load(Folder(), abName); }

void ABLoader::LoadAssetBundleAsync(const std::string& abName, LoadProgress UpdateLoadingAction) {
  store_.LoadAsync(Folder(), abName, std::move(UpdateLoadingAction));
}

const AssetBundleConfig_TypeSet* ABLoader::CheckEnumTypeAndGetTypeSet(AssetBundleType category) {
  const auto* config = FrameworkConfigAsset::Instance();
  // Null for a number that is no enumerator, which can arrive because ChangeEnumType casts without
  // a check.
  const char* key = boost::describe::enum_to_string(category, nullptr);
  if (!config || !key) return nullptr;
  const auto& entries = config->ABConfig.ABTypeSets;
  const auto found = std::ranges::find(entries, std::string_view(key), &AssetBundleConfig_TypeSet::Key);
  return found == entries.end() ? nullptr : &*found;
}

AssetPtr ABLoader::Fetch(AssetType type, const std::string& name, AssetBundleType category, const Extensions&) {
  const std::string abName = BundleFor(name, category);
  return abName.empty() ? nullptr : store_.GetAsset(Folder(), abName, type, name);
}

void ABLoader::FetchAsync(AssetType type, const std::string& name, AssetBundleType category, const Extensions&,
                          Report report) {
  const std::string abName = BundleFor(name, category);
  // The progress 1 matters: a WaitAssetLoading keeps its job waiting below that.
  if (abName.empty()) return report(nullptr, 1);
  store_.GetAssetAsync(Folder(), abName, type, name, std::move(report));
}

std::string ABLoader::BundleFor(const std::string& name, AssetBundleType category) const {
  const auto* entry = CheckEnumTypeAndGetTypeSet(category);
  if (!entry || name.empty() || !BundlesAreInUse(Editor_UseAB)) return {};
  // "ui" and "bundle" give "ui.bundle", the plain name under which LoadAllBundles stores the file.
  return entry->ABName + "." + entry->ABExtension;
}

BundleFolder ABLoader::Folder() const {
  return {Use_PersistentDataPath ? Application::DataDir() : Application::StreamingDir(),
          FrameworkConfigAsset::PlatformFolder()};
}
