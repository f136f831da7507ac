#pragma once

#include <vector>

#include "data/config/asset_bundle_type.h"
#include "data/loading/asset_bundle_loader.h"
#include "data/loading/res_loader.h"
#include "data/tables/language_overlays.h"
#include "data/tables/table_registry.h"

namespace Corvane::Framework {

using Data::IJsonExporter;

// The framework's data tables. Unlike the game's, it is handed its loaders and row types, follows the language through
// overlay tables ("Items_English" beside "Items"), and explains a failed lookup in the editor.
class JsonToDatas final : public Data::TableRegistry {
 public:
  using BundleLoader = AssetLoader::AssetBundle::AssetBundleLoader<AssetBundleType>;
  using ResourceLoader = AssetLoader::Resource::ResourceLoader;

  // Before the first use of Instance. Tables that a missing loader would serve are left out.
  static void Init(engine::Ref<BundleLoader> abLoader, engine::Ref<ResourceLoader> resLoader, Data::RowTypes assembly);
  static engine::Ref<BundleLoader> ABLoader();
  static engine::Ref<ResourceLoader> ResLoader();
  static const Data::RowTypes& UseAssembly();

  static JsonToDatas& Instance();
  JsonToDatas();

  void UpdateJsonLanguage(engine::SystemLanguage systemLanguage, const Data::TextLookup& getValueFunc);

  static Json::Mapper& Mapper() { return Conversions().mapper; }
  template <class T>
  static void RegisterJsonExporter() {
    Conversions().RegisterJsonExporter<T>();
  }

 private:
  static Data::JsonConversions& Conversions();

  std::shared_ptr<engine::TextAsset> FromResources(const std::string& path) const override;
  std::shared_ptr<engine::TextAsset> FromBundle(const std::string& name, int category) const override;
  void OnUnknownType(const Entry& entry) override;
  void OnIndexed(const Entry& entry, const Data::RowType& type, const Index& index) override;
  void OnFailed(const std::string& text) override;
  void OnMiss(Lookup lookup, Miss miss, const std::string& typeName, const std::string& key) const override;

  std::vector<Data::LanguageOverlays> overlays_;
};

}  // namespace Corvane::Framework
