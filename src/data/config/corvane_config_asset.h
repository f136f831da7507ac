#pragma once

#include <memory>
#include <string>

#include "data/config/sections.h"
#include "engine/assets/asset.h"
#include "framework/badges/red_pointer_config.h"
#include "framework/data_asset.h"

namespace Corvane::Framework {

struct JsonConfig_SpecialType : Data::JsonConfig_SpecialType {
  bool CheckMoreLanguage = false;  // Authoring.
};

struct MultilingualismConfig_Relation : Data::MultilingualismConfig_Relation {
  std::string RefKey;  // Authoring.
};

struct RedPointerConfig : RedPointer::IRedPointerConfig {
  int ID() const override { return _ID; }
  int ParentID() const override { return _ParentID; }
  std::string Name() const override { return _Name; }
  int BubbleDeep() const override { return _BubbleDeep; }

  int _ID = 0;
  int _ParentID = 0;
  std::string _Name;
  int _BubbleDeep = 0;
};

using JsonConfig = Data::JsonConfig<int, JsonConfig_SpecialType>;
using MultilingualismConfig = Data::MultilingualismConfig<MultilingualismConfig_Relation>;
using ConfigFields = Data::ConfigFields<Data::AssetBundleConfig, JsonConfig, MultilingualismConfig, RedPointerConfig>;

// The framework's reading of the configuration resource, with bundle categories as plain numbers.
class FrameworkConfigAsset : public engine::Asset, public IDataAsset, public ConfigFields {
 public:
  static constexpr engine::AssetKind Kind = engine::AssetKind::Text;
  static std::shared_ptr<FrameworkConfigAsset> Decode(const engine::PackedAsset& packed, engine::AssetSource&);

  // Null when the resource is missing or broken.
  static const FrameworkConfigAsset* Instance();

  void InitEditorData() override {}

  std::string AB_AES_Key;     // For an application to hand to its bundle loader.
  int DefaultJsonABType = 0;  // Authoring.
};

}  // namespace Corvane::Framework
