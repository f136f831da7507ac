/*
 * Fills the game's text table once, from the framework's configuration, and answers lookups in the
 * configured language. Without a configuration the table stays empty.
 */
#include "data/language/multilingualism.h"

#include "data/config/framework_config_asset.h"
#include "data/tables/json_to_datas.h"
#include "engine/core/engine.h"

Multilingualism& Multilingualism::Instance() { return engine::Slot<Multilingualism>(); }

Multilingualism::Multilingualism() {
  const auto* config = FrameworkConfigAsset::Instance();
  if (config && config->MultiLanguageConfig) Build<JsonToDatas>(*config->MultiLanguageConfig, JsonToDatas::Types());
}

std::string Multilingualism::GetValue(const std::string& key, bool returnSelf, const ExtraData* otherDatas) const {
  // An empty key is left to Lookup even with `returnSelf`.
  if (returnSelf && !key.empty() && !HasKey(key)) return Analyse(key, otherDatas);
  return Lookup(key, ConfiguredLanguage(), returnSelf, otherDatas);
}
