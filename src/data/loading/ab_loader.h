#pragma once

#include <string>

#include "data/config/asset_bundle_type.h"
#include "data/loading/asset_loader.h"
#include "data/loading/bundle_store.h"
#include "data/update/wait_asset_updating.h"
#include "engine/scene/component.h"

namespace Corvane::Data {
struct AssetBundleConfig_TypeSet;
}

// The game's bundle loader. At start-up it updates the bundle files and loads them all; from then on anyone gets an
// asset at once:
//
//   ABLoader::Instance().GetAsset<Sprite>("HP/qiyan_box", AssetBundleType::Other)
class ABLoader final : public Corvane::AssetLoader::CategoryLoader<AssetBundleType> {
 public:
  static ABLoader& Instance();

  // Returns at once. Reports (0.1, false) for the manifest, up to (0.9, false) for the bundles, and last (1, whether
  // all went well). Raises without a RunningComp.
  void LoadAllAssetBundlAsync(const std::string& dataVersion, Corvane::Data::LoadProgress UpdateLoadingAction);

  // The record of the update of the bundle files while it runs, or null.
  const Corvane::AssetLoader::WaitAssetUpdating::AssetProgressStruct* UpdateProgress() const;

  // For when the installed bundles have turned out to be of no use: forgets them, and for the rest of the run reads
  // the packaged ones, which no update can have spoilt.
  void FallBackToPackage();

  // One bundle, after its dependencies.
  void LoadAssetBundle(const std::string& abName);
  void LoadAssetBundleAsync(const std::string& abName, Corvane::Data::LoadProgress UpdateLoadingAction);

  // The category's entry in the configuration asset, or null.
  static const Corvane::Data::AssetBundleConfig_TypeSet* CheckEnumTypeAndGetTypeSet(AssetBundleType category);

  engine::Ref<engine::Component> RunningComp;  // Carries the loader's jobs, and must live until they have reported.
  std::string AssetServerUrl;                  // Without one, the installed files are used as they are.
  bool Use_PersistentDataPath = true;          // Off, the packaged bundles are read where they lie, and never updated.
  bool Editor_UseAB = false;

 private:
  AssetBundleType ChangeEnumType(int category) const override { return static_cast<AssetBundleType>(category); }
  Corvane::AssetLoader::AssetPtr Fetch(Corvane::AssetLoader::AssetType type, const std::string& name,
                                       AssetBundleType category, const Corvane::AssetLoader::Extensions&) override;
  void FetchAsync(Corvane::AssetLoader::AssetType type, const std::string& name, AssetBundleType category,
                  const Corvane::AssetLoader::Extensions&, Report report) override;

  // Empty when nothing may be fetched.
  std::string BundleFor(const std::string& name, AssetBundleType category) const;
  Corvane::Data::BundleFolder Folder() const;
  std::string ServerFolder(const std::string& dataVersion) const;
  engine::Job UpdateTask(engine::Ref<engine::Component> host, std::string webPath, Corvane::Data::LoadProgress report);

  Corvane::Data::BundleStore store_;
  std::shared_ptr<Corvane::AssetLoader::WaitAssetUpdating> updating_;
};
