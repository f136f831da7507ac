/*
 * Decodes the game's configuration from JSON and answers questions about it through static
 * methods, which all go through Instance and give empty results when there is no configuration.
 */
#include "data/config/framework_config_asset.h"

#include "engine/assets/resources.h"
#include "framework/json/json.h"

BOOST_DESCRIBE_STRUCT(AssetBundleConfig, (Corvane::Data::AssetBundleConfig), (ExportChildDir_Web))

namespace Corvane::RedPointer {
// Boost.Describe finds a description by argument-dependent lookup, so this one must stand in the
// namespace of RedPointerEntry.
BOOST_DESCRIBE_STRUCT(RedPointerEntry, (), (ID, ParentID, Name, BubbleDeep))
}

std::shared_ptr<FrameworkConfigAsset> FrameworkConfigAsset::Decode(const engine::PackedAsset& packed,
                                                                   engine::AssetSource&) {
  auto asset = std::make_shared<FrameworkConfigAsset>();
  // Only the ConfigFields base is read and assigned; the asset class itself has no description.
  static_cast<ConfigFields&>(*asset) = Corvane::Json::FromJson<ConfigFields>(packed.bytes);
  return asset;
}

const FrameworkConfigAsset* FrameworkConfigAsset::Instance() {
  // The resources keep it for as long as the engine runs.
  return engine::Resources::Load<FrameworkConfigAsset>(Corvane::Data::ConfigResource).get();
}

std::string FrameworkConfigAsset::PlatformFolder() {
  const FrameworkConfigAsset* config = Instance();
  return config ? config->ABConfig.ExportChildDir_Andriod : std::string();
}

// Returns a copy, so the caller may change the list without touching the shared asset.
std::vector<RedPointerConfig> FrameworkConfigAsset::BadgeTree() {
  const FrameworkConfigAsset* config = Instance();
  return config ? config->RedPointerConfigs : std::vector<RedPointerConfig>();
}
