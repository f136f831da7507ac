#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/loading/asset_loader.h"
#include "data/loading/bundle_files.h"
#include "data/loading/bundle_store.h"
#include "engine/application/application.h"
#include "engine/core/engine.h"

namespace Corvane::AssetLoader::AssetBundle {

// The bundle file of one category.
template <class EnumType>
struct AssetBundleTypeConfig {
  std::string BundleName() const { return ABName + "." + ABExtension; }

  EnumType Enum{};
  std::string Dir;
  std::string ABName;
  std::string ABExtension;
};

// Where the loaders of one category enumeration look for their files.
struct LoaderSettings {
  Data::BundleFolder Folder(std::string aesKey) const;

  bool Editor_UseAB = false;
  bool Use_PersistentDataPath = true;
  std::string ExportChildDir_Andriod = "Andriod";
  std::string ExportChildDir_PC = "PC";
  std::string ExportChildDir_IOS = "IOS";
  engine::Platform CurrentPlatform{};
};

// The framework's bundle loader, for an application to derive from. It loads a bundle when it is first needed,
// decrypting it if there is a key. All loaders of one enumeration share their settings and their bundles.
template <class EnumType>
class AssetBundleLoader : public CategoryLoader<EnumType> {
 public:
  using TypeConfig = AssetBundleTypeConfig<EnumType>;
  using TypeConfigSource = std::function<std::optional<TypeConfig>(EnumType)>;

  // The loader that the framework's components use, if a subclass has set one.
  static engine::Ref<AssetBundleLoader> BaseHandle() { return engine::Slot<Shared>().baseHandle; }
  static LoaderSettings& Settings() { return engine::Slot<Shared>().settings; }

  void Init(TypeConfigSource GetABTypeConfigFunc, std::string aesKey) {
    getTypeConfig_ = std::move(GetABTypeConfigFunc);
    AESKey = std::move(aesKey);
  }

  // Null for a category without an entry, which is asked for again the next time.
  const TypeConfig* CheckEnumTypeAndGetTypeSet(EnumType category) {
    if (const auto known = typeSets_.find(category); known != typeSets_.end()) return &known->second;
    std::optional<TypeConfig> entry = getTypeConfig_ ? getTypeConfig_(category) : std::nullopt;
    return entry ? &typeSets_.emplace(category, std::move(*entry)).first->second : nullptr;
  }

  static void LoadAssetBundle(const std::string& abName, const std::string& aesKey) {
    Store().Load(Settings().Folder(aesKey), abName);
  }
  static void LoadAssetBundleAsync(const std::string& abName, Data::LoadProgress UpdateLoadingAction,
                                   const std::string& aesKey) {
    Store().LoadAsync(Settings().Folder(aesKey), abName, std::move(UpdateLoadingAction));
  }

  std::string AESKey;  // Empty for plain files.

 protected:
  using Report = typename CategoryLoader<EnumType>::Report;

  static void SetBaseHandle(engine::Ref<AssetBundleLoader> loader) { engine::Slot<Shared>().baseHandle = loader; }

  // An asset straight from its source file, for when the editor uses no bundles.
  virtual AssetPtr EditorGetAsset(AssetType type, const std::string& name, const TypeConfig& entry,
                                  const std::string& extension) = 0;

  AssetPtr Fetch(AssetType type, const std::string& name, EnumType category, const Extensions& extensions) override {
    const TypeConfig* entry = CheckEnumTypeAndGetTypeSet(category);
    if (!entry || name.empty()) return nullptr;
    if (!Data::BundlesAreInUse(Settings().Editor_UseAB)) return FromEditor(type, name, *entry, extensions);
    return Store().GetAsset(Settings().Folder(AESKey), entry->BundleName(), type, name);
  }

  void FetchAsync(AssetType type, const std::string& name, EnumType category, const Extensions& extensions,
                  Report report) override {
    const TypeConfig* entry = CheckEnumTypeAndGetTypeSet(category);
    if (!entry || name.empty()) return report(nullptr, 1);
    if (!Data::BundlesAreInUse(Settings().Editor_UseAB)) return report(FromEditor(type, name, *entry, extensions), 1);
    Store().GetAssetAsync(Settings().Folder(AESKey), entry->BundleName(), type, name, std::move(report));
  }

 private:
  struct Shared {
    engine::Ref<AssetBundleLoader> baseHandle;
    LoaderSettings settings;
    Data::BundleStore store;
  };

  static Data::BundleStore& Store() { return engine::Slot<Shared>().store; }

  AssetPtr FromEditor(AssetType type, const std::string& name, const TypeConfig& entry, const Extensions& extensions) {
    for (const std::string& extension : extensions) {
      if (AssetPtr asset = EditorGetAsset(type, name, entry, extension)) return asset;
    }
    return nullptr;
  }

  TypeConfigSource getTypeConfig_;
  std::map<EnumType, TypeConfig> typeSets_;
};

}  // namespace Corvane::AssetLoader::AssetBundle
