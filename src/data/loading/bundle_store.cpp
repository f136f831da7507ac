#include "data/loading/bundle_store.h"

#include "data/loading/bundle_files.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Data {

using namespace engine;
using namespace AssetLoader;
using namespace AssetLoader::AssetBundle;

float ProgressAfter(std::size_t done, std::size_t all) {
  constexpr float BundlesShare = 0.8F;
  return static_cast<float>(done) / static_cast<float>(all) * BundlesShare + ManifestProgress;
}

bool BundlesAreInUse(bool useInEditor) { return !Application::IsEditor() || (Application::IsPlaying() && useInEditor); }

bool BundleStore::AdoptManifest(const BundlePtr& mainAb) {
  if (!manifest_ && mainAb) manifest_ = Manifest::Of(*mainAb);
  return manifest_ != nullptr;
}

BundlePtr BundleStore::Find(const std::string& abName) const {
  const auto found = loaded_.find(abName);
  return found == loaded_.end() ? nullptr : found->second.bundle;
}

void BundleStore::Add(const std::string& abName, const BundlePtr& bundle) {
  if (bundle) loaded_.try_emplace(abName, Loaded{bundle});
}

void BundleStore::Load(const BundleFolder& folder, const std::string& abName) {
  if (Find(abName) || folder.dirName.empty()) return;
  if (!manifest_ && !AdoptManifest(Bundle::FromFile(folder.ManifestPath()))) return;

  const auto ensure = [&](const std::string& file, std::string_view label) {
    if (Find(file)) return;
    LogInfo("{}{}", label, folder.PathOf(file));
    Add(file, DecryptAssetBundle(folder.PathOf(file), folder.aesKey));
  };
  for (const std::string& dependency : manifest_->AllDependencies(abName)) ensure(dependency, "ref:");
  ensure(abName, "main:");
}

void BundleStore::LoadAsync(const BundleFolder& folder, const std::string& abName, LoadProgress report) {
  if (Find(abName)) return report(1, true);
  if (folder.dirName.empty()) return report(1, false);
  if (manifest_) return LoadDependenciesAsync(folder, abName, report);

  DecryptAssetBundlAsync(folder.ManifestPath(), {}, [this, folder, abName, report](const BundlePtr& mainAb) {
    report(ManifestProgress, false);
    if (!AdoptManifest(mainAb)) return report(1, false);
    LoadDependenciesAsync(folder, abName, report);
  });
}

void BundleStore::LoadDependenciesAsync(const BundleFolder& folder, const std::string& abName,
                                        const LoadProgress& report) {
  const auto loadMain = [this, folder, abName, report] {
    EnsureAsync(folder, abName, "AysncMain:", [this, abName, report] { report(1, Find(abName) != nullptr); });
  };
  const std::vector<std::string> dependencies = manifest_->AllDependencies(abName);
  if (dependencies.empty()) return loadMain();

  const auto count = std::make_shared<std::size_t>(0);
  for (const std::string& dependency : dependencies) {
    EnsureAsync(folder, dependency, "AysncRef:", [count, all = dependencies.size(), report, loadMain] {
      report(ProgressAfter(++*count, all), false);
      if (*count == all) loadMain();
    });
  }
}

void BundleStore::EnsureAsync(const BundleFolder& folder, const std::string& file, std::string_view label,
                              std::function<void()> then) {
  if (Find(file)) return then();
  LogInfo("{}{}", label, folder.PathOf(file));
  DecryptAssetBundlAsync(folder.PathOf(file), folder.aesKey, [this, file, then](const BundlePtr& bundle) {
    Add(file, bundle);
    then();
  });
}

AssetPtr BundleStore::GetAsset(const BundleFolder& folder, const std::string& abName, AssetType type,
                               const std::string& name) {
  Load(folder, abName);
  return FindAsset(abName, type, name);
}

void BundleStore::GetAssetAsync(const BundleFolder& folder, const std::string& abName, AssetType type,
                                const std::string& name, std::function<void(const AssetPtr&, float)> report) {
  LoadAsync(folder, abName, [this, abName, type, name, report](float progress, bool success) {
    report(success ? FindAsset(abName, type, name) : nullptr, progress);
  });
}

AssetPtr BundleStore::FindAsset(const std::string& abName, AssetType type, const std::string& name) {
  using namespace Tools::StringTools;
  const auto found = loaded_.find(abName);
  if (found == loaded_.end()) return nullptr;
  auto& [bundle, assets] = found->second;
  AssetPtr& asset = assets[name];
  if (!asset) asset = type(*bundle, name);
  if (!asset) {
    const auto segments = Split(Replace(name, "\\", "/"), "/", EmptyPieces::Drop);
    if (segments.size() > 1) asset = type(*bundle, segments.back());
  }
  return asset;
}

}  // namespace Corvane::Data
