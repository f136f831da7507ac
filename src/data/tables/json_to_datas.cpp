#include "data/tables/json_to_datas.h"

#include "data/config/framework_config_asset.h"
#include "data/loading/ab_loader.h"
#include "data/loading/res_loader.h"
#include "engine/core/engine.h"

using namespace engine;

JsonToDatas& JsonToDatas::Instance() { return Slot<JsonToDatas>(); }
Corvane::Data::RowTypes& JsonToDatas::Types() { return Slot<Corvane::Data::RowTypes>(); }
Corvane::Data::JsonConversions& JsonToDatas::Conversions() { return Slot<Corvane::Data::JsonConversions>(); }

JsonToDatas::JsonToDatas() {
  if (const auto* config = FrameworkConfigAsset::Instance()) ReadAll(*config, Types(), Mapper());
}

std::shared_ptr<TextAsset> JsonToDatas::FromResources(const std::string& path) const {
  return ResLoader::Instance().GetAsset<TextAsset>(path);
}

std::shared_ptr<TextAsset> JsonToDatas::FromBundle(const std::string& name, int category) const {
  return ABLoader::Instance().GetAsset<TextAsset>(name, category, {"json"});
}
