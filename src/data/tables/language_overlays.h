#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/language/extra_data.h"
#include "data/tables/row_type.h"
#include "engine/application/application.h"

namespace Corvane::Data {

using TextLookup = std::function<std::string(const std::string& key, bool returnSelf, const ExtraData*)>;

// Turns the marked fields of one table into another language, and back: it keeps what the table itself said.
// A text field takes its texts from overlay tables; the items of a list are keys of the language table.
class LanguageOverlays {
 public:
  // `list` is kept so that the rows outlive this.
  explicit LanguageOverlays(std::shared_ptr<RowList> list) : list_(std::move(list)) {}

  // Takes in an overlay table. Raises for a row without the key member.
  void Read(const Json::Value& overlay, const std::string& keyMember, engine::SystemLanguage language);
  // Serves that field of that row, after all overlays have been read.
  void Bind(const RowField& field, const std::string& key, void* row);

  void UpdateFields(engine::SystemLanguage language);
  void UpdateLists(const TextLookup& lookup) const;

 private:
  using Translations = std::map<engine::SystemLanguage, std::string>;
  struct TextField {
    RowField field;
    void* row;
    Translations translations;
    bool baseSaved = false;
    std::optional<std::string> base;
  };
  struct ListField {
    std::vector<std::string>* items;
    std::vector<std::string> base;
  };

  std::shared_ptr<RowList> list_;
  std::map<std::pair<std::string, std::string>, Translations> texts_;  // By key and field.
  std::vector<TextField> textFields_;
  std::vector<ListField> listFields_;
};

}  // namespace Corvane::Data
