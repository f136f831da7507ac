#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/loading/asset_loader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"

namespace Corvane::Data {

// Where a loader's bundle files lie, and how they are read.
struct BundleFolder {
  std::string PathOf(const std::string& file) const { return basePath + "/" + dirName + "/" + file; }
  std::string ManifestPath() const { return PathOf(dirName); }

  std::string basePath;
  std::string dirName;
  std::string aesKey;  // Of every file but the manifest's; empty for plain files.
};

// Hears how far a load has come. The last call has the progress 1 and says whether it succeeded.
using LoadProgress = std::function<void(float progress, bool success)>;

inline constexpr float ManifestProgress = 0.1F;
// The progress of a load once `done` of its `all` bundles have been dealt with.
float ProgressAfter(std::size_t done, std::size_t all);

// The bundles that a loader has opened and the assets that it has found in them: the body of both bundle loaders.
// Nothing is ever unloaded, and a bundle that could not be had leaves nothing behind. It is a slot, or part of one.
class BundleStore {
 public:
  const engine::Manifest* GetManifest() const { return manifest_.get(); }
  // Whether there is a manifest afterwards. The first one stays.
  bool AdoptManifest(const engine::BundlePtr& mainAb);

  engine::BundlePtr Find(const std::string& abName) const;
  // The first bundle under a name stays.
  void Add(const std::string& abName, const engine::BundlePtr& bundle);

  // One bundle, after its dependencies.
  void Load(const BundleFolder& folder, const std::string& abName);
  void LoadAsync(const BundleFolder& folder, const std::string& abName, LoadProgress report);

  // Loads the bundle if need be, and looks for `name`, then for its last segment.
  AssetLoader::AssetPtr GetAsset(const BundleFolder& folder, const std::string& abName, AssetLoader::AssetType type,
                                 const std::string& name);
  void GetAssetAsync(const BundleFolder& folder, const std::string& abName, AssetLoader::AssetType type,
                     const std::string& name, std::function<void(const AssetLoader::AssetPtr&, float)> report);

 private:
  struct Loaded {
    engine::BundlePtr bundle;
    std::unordered_map<std::string, AssetLoader::AssetPtr> assets;  // By the name that was asked for.
  };

  AssetLoader::AssetPtr FindAsset(const std::string& abName, AssetLoader::AssetType type, const std::string& name);
  void LoadDependenciesAsync(const BundleFolder& folder, const std::string& abName, const LoadProgress& report);
  void EnsureAsync(const BundleFolder& folder, const std::string& file, std::string_view label,
                   std::function<void()> then);

  std::shared_ptr<engine::Manifest> manifest_;
  std::unordered_map<std::string, Loaded> loaded_;
};

// In the editor, bundles are used only while playing, and only when asked for.
bool BundlesAreInUse(bool useInEditor);

}  // namespace Corvane::Data
