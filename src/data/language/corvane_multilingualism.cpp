/*
 * Builds the framework's texts from the configured language table once, on construction, and then
 * answers lookups in the current language. That language is worked out anew at each call, so a
 * change takes effect at once.
 */
#include "data/language/corvane_multilingualism.h"

#include <algorithm>

#include "data/config/corvane_config_asset.h"
#include "data/tables/corvane_json_to_datas.h"
#include "engine/core/engine.h"

namespace Corvane::Framework::Language {

using engine::SystemLanguage;

Multilingualism& Multilingualism::Instance() { return engine::Slot<Multilingualism>(); }

Multilingualism::Multilingualism() {
  const auto* config = FrameworkConfigAsset::Instance();
  if (!config || !config->MultiLanguageConfig) return;
  const auto& section = *config->MultiLanguageConfig;
  Build<JsonToDatas>(section, JsonToDatas::UseAssembly());
  // The default comes first and appears twice if it also has a column.
  if (section.MultilingualismConfig_Relations) canUseLanguages_.push_back(DefaultLanguage());
  for (const auto& column : section.Columns()) canUseLanguages_.push_back(column.SystemLanguage);
}

// The choice is stored before the event, so that handlers already read the new language.
void Multilingualism::SetSystemLanguage(std::optional<SystemLanguage> language) {
  chosen_ = language;
  OnSystemLanguageChanged();
}

// With English and German available and English the default, a choice of French gives English.
SystemLanguage Multilingualism::GetCurrentLanguage() const {
  const SystemLanguage wanted = chosen_.value_or(ConfiguredLanguage());
  return std::ranges::count(canUseLanguages_, wanted) > 0 ? wanted : DefaultLanguage();
}

std::string Multilingualism::GetValue(const std::string& key, bool returnSelf, const ExtraData* otherDatas) const {
  return Lookup(key, GetCurrentLanguage(), returnSelf, otherDatas);
}

}  // namespace Corvane::Framework::Language
