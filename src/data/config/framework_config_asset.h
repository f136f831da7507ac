#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/asset_bundle_type.h"
#include "data/config/sections.h"
#include "engine/assets/asset.h"
#include "framework/badges/red_pointer_config.h"
#include "framework/data_asset.h"

struct AssetBundleConfig : Corvane::Data::AssetBundleConfig {
  std::string ExportChildDir_Web;  // Authoring.
};

using AssetBundleConfig_TypeSet = Corvane::Data::AssetBundleConfig_TypeSet;
using JsonConfig = Corvane::Data::JsonConfig<AssetBundleType, Corvane::Data::JsonConfig_SpecialType>;
using MultilingualismConfig = Corvane::Data::MultilingualismConfig<Corvane::Data::MultilingualismConfig_Relation>;
using RedPointerConfig = Corvane::RedPointer::RedPointerEntry;

// The game's one configuration asset, content/resources/CorvaneConfigData.json: which bundles and tables there are,
// how the language table is laid out, and the badge tree. It is built in and never written.
class FrameworkConfigAsset : public engine::Asset,
                             public Corvane::IDataAsset,
                             public Corvane::Data::ConfigFields<::AssetBundleConfig, ::JsonConfig,
                                                                ::MultilingualismConfig, ::RedPointerConfig> {
 public:
  static constexpr engine::AssetKind Kind = engine::AssetKind::Text;
  static std::shared_ptr<FrameworkConfigAsset> Decode(const engine::PackedAsset& packed, engine::AssetSource&);

  // Null when the resource is missing or broken; its readers then behave as if it were empty.
  static const FrameworkConfigAsset* Instance();

  static std::string PlatformFolder();
  // For RedPointerManager::SetTreeSource.
  static std::vector<RedPointerConfig> BadgeTree();

  void InitEditorData() override {}
};
