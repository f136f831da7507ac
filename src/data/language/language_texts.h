#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/language/extra_data.h"
#include "data/tables/row_type.h"
#include "engine/application/application.h"

namespace Corvane::Data {

// The language table as texts by key and language, with the hook that they pass through: the body of both
// Multilingualism.
class LanguageTexts {
 public:
  // What a lookup answers for a missing text, unless it is to give back the key.
  static constexpr std::string_view Null = "[NULL]";

  bool Auto() const { return auto_; }
  engine::SystemLanguage DefaultLanguage() const { return defaultLanguage_; }

  // Expands the templates in a text. The extra data may be null.
  std::function<std::string(const std::string& text, const ExtraData* otherDatas)> AnalysisFunc;

 protected:
  // `Registry::Instance()` is touched only when the row type has the key field.
  template <class Registry, class Section>
  void Build(const Section& section, const RowTypes& types) {
    auto_ = section.Auto;
    defaultLanguage_ = section.DefaultLanguage;
    const RowType* type = types.Find(section.ScriptName);
    const RowField* key = type ? type->Field(section.Key) : nullptr;
    RowList* rows = key && section.MultilingualismConfig_Relations ? Registry::Instance().GetDatas(type) : nullptr;
    if (!rows) return;
    for (const auto& column : section.Columns()) {
      if (const RowField* text = type->Field(column.ParamName)) AddColumn(*rows, *key, *text, column.SystemLanguage);
    }
  }

  engine::SystemLanguage ConfiguredLanguage() const;
  bool HasKey(const std::string& key) const { return tempDic_.contains(key); }
  std::string Analyse(const std::string& text, const ExtraData* otherDatas) const;
  // The analysed text of the key; without one, the key as it is or Null.
  std::string Lookup(const std::string& key, engine::SystemLanguage language, bool returnSelf,
                     const ExtraData* otherDatas) const;

 private:
  void AddColumn(RowList& rows, const RowField& key, const RowField& text, engine::SystemLanguage language);

  std::unordered_map<std::string, std::map<engine::SystemLanguage, std::string>> tempDic_;
  bool auto_ = false;
  engine::SystemLanguage defaultLanguage_ = engine::SystemLanguage::ChineseSimplified;
};

}  // namespace Corvane::Data
