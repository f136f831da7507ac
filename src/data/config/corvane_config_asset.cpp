/*
 * Describes the framework's configuration sections field by field, decodes the packed JSON into
 * them, and fetches the result through the engine's resources.
 */
#include "data/config/corvane_config_asset.h"

#include "engine/assets/resources.h"
#include "framework/json/json.h"

namespace Corvane::Framework {

// The second argument names the base, whose own description covers the shared fields, so only the
// added ones are listed.
BOOST_DESCRIBE_STRUCT(JsonConfig_SpecialType, (Data::JsonConfig_SpecialType), (CheckMoreLanguage))
BOOST_DESCRIBE_STRUCT(MultilingualismConfig_Relation, (Data::MultilingualismConfig_Relation), (RefKey))
BOOST_DESCRIBE_STRUCT(RedPointerConfig, (), (_ID, _ParentID, _Name, _BubbleDeep))
BOOST_DESCRIBE_STRUCT(FrameworkConfigAsset, (ConfigFields), (AB_AES_Key, DefaultJsonABType))

std::shared_ptr<FrameworkConfigAsset> FrameworkConfigAsset::Decode(const engine::PackedAsset& packed,
                                                                   engine::AssetSource&) {
  return std::make_shared<FrameworkConfigAsset>(Json::FromJson<FrameworkConfigAsset>(packed.bytes));
}

// The pointer owns nothing; callers must not delete it.
const FrameworkConfigAsset* FrameworkConfigAsset::Instance() {
  return engine::Resources::Load<FrameworkConfigAsset>(Data::ConfigResource).get();
}

}  // namespace Corvane::Framework
