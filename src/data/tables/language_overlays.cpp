#include "data/tables/language_overlays.h"

#include <algorithm>
#include <utility>

#include "framework/json/value.h"

namespace Corvane::Data {

void LanguageOverlays::Read(const Json::Value& overlay, const std::string& keyMember, engine::SystemLanguage language) {
  if (!overlay.IsArray()) return;
  for (const Json::Value& row : overlay.AsArray()) {
    if (!row.IsObject()) continue;
    const std::string key = row.At(keyMember).ToText();
    for (const auto& [member, value] : row.AsObject()) {
      if (member != keyMember && !value.IsNull()) texts_[{key, member}][language] = value.ToText();
    }
  }
}

void LanguageOverlays::Bind(const RowField& field, const std::string& key, void* row) {
  if (field.texts) {
    if (auto* items = field.texts(row); !items->empty()) listFields_.push_back({items, *items});
  } else if (const auto found = texts_.find({key, std::string(field.name)}); field.setText && found != texts_.end()) {
    textFields_.push_back({field, row, found->second});
  }
}

void LanguageOverlays::UpdateFields(engine::SystemLanguage language) {
  for (TextField& text : textFields_) {
    if (!std::exchange(text.baseSaved, true)) text.base = text.field.text(text.row);
    const auto found = text.translations.find(language);
    text.field.setText(text.row, found == text.translations.end() ? text.base : found->second);
  }
}

void LanguageOverlays::UpdateLists(const TextLookup& lookup) const {
  for (const auto& [items, base] : listFields_) {
    for (std::size_t i = 0; i < std::min(base.size(), items->size()); ++i) {
      if (!base[i].empty()) (*items)[i] = lookup(base[i], true, nullptr);
    }
  }
}

}  // namespace Corvane::Data
