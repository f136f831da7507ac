#include "data/tables/table_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace Corvane::Data {
namespace {

constexpr std::string_view HiddenField = "hidden";
constexpr std::string_view HiddenValue = "1";

// Of rows with the same key, the last one stands for it.
std::unordered_map<std::string, std::size_t> PositionsByKey(RowList& list, const RowField& keyField) {
  std::unordered_map<std::string, std::size_t> positions(list.Size());
  for (std::size_t i = 0; i < list.Size(); ++i) {
    std::optional<std::string> key = keyField.text(list.At(i));
    if (!key) throw std::runtime_error(fmt::format("row {} has no {}", i, keyField.name));
    positions.insert_or_assign(std::move(*key), i);
  }
  return positions;
}

// A number or an optional text tells by its own value that a row has no key. A plain text field cannot: it reads as
// empty whether the row gives "" or nothing, so the table's own rows are asked.
void RequireTextKeys(const Json::Value& table, const RowField& keyField) {
  if (!keyField.setText || !table.IsArray()) return;
  const Json::Value::Array& rows = table.AsArray();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Json::Value* key = rows[i].Find(keyField.name);
    if (!key || key->IsNull()) throw std::runtime_error(fmt::format("row {} has no {}", i, keyField.name));
  }
}

// Only a row that stands for its key can be hidden, and it takes the key with it.
std::unordered_map<std::string, void*> IndexAndHide(RowList& list, const RowField& keyField, const RowField* hidden) {
  const auto positions = PositionsByKey(list, keyField);
  std::vector<bool> isHidden(list.Size());
  for (const auto& [key, at] : positions) isHidden[at] = hidden && hidden->text(list.At(at)) == HiddenValue;

  std::vector<std::size_t> moved(list.Size());
  for (std::size_t from = 0, to = 0; from < list.Size(); to += !isHidden[from++]) moved[from] = to;
  list.Remove(isHidden);

  std::unordered_map<std::string, void*> rows(positions.size());
  for (const auto& [key, at] : positions) {
    if (!isHidden[at]) rows.emplace(key, list.At(moved[at]));
  }
  return rows;
}

}  // namespace

std::shared_ptr<engine::TextAsset> TableRegistry::Fetch(const std::string& name, int category) const {
  return resourceDir_ ? FromResources(*resourceDir_ + "/" + name) : FromBundle(name, category);
}

void TableRegistry::Read(const Entry& entry, const RowTypes& types, const Json::Mapper& mapper) {
  if (entry.scriptName.empty() || entry.jsonName.empty()) return;
  const auto asset = Fetch(entry.jsonName, entry.category);
  if (!asset) return;
  const RowType* type = types.Find(entry.scriptName);
  if (!type) return OnUnknownType(entry);
  if (type->obsolete) {
    obsoleteTypes_.insert(entry.scriptName);
    return;
  }
  try {
    const Json::Value table = Json::Value::Parse(asset->text);
    if (!table.IsNull()) Store(entry, *type, table, type->read(table, mapper));
  } catch (const std::exception& failure) {
    engine::LogError("{}\r\n{}", entry.jsonName, failure.what());
    OnFailed(asset->text);
  }
}

void TableRegistry::Store(const Entry& entry, const RowType& type, const Json::Value& table,
                          std::shared_ptr<RowList> list) {
  dataDic_[entry.scriptName] = list;
  const RowField* keyField = type.Field(entry.key);
  if (!keyField) return;
  RequireTextKeys(table, *keyField);
  Index index{list, IndexAndHide(*list, *keyField, type.Field(HiddenField))};
  OnIndexed(entry, type, dataKeyDic_[entry.scriptName] = std::move(index));
}

RowList* TableRegistry::GetDatas(const RowType* scriptType) const {
  if (scriptType) return FindRows(Lookup::Rows, scriptType->name);
  OnMiss(Lookup::Rows, Miss::NullType, {}, {});
  return nullptr;
}

RowList* TableRegistry::FindRows(Lookup lookup, const std::string& name) const {
  const bool obsolete = obsoleteTypes_.contains(name);
  if (const auto found = dataDic_.find(name); !obsolete && found != dataDic_.end()) return found->second.get();
  OnMiss(lookup, obsolete ? Miss::Obsolete : Miss::NoTable, name, {});
  return nullptr;
}

void* TableRegistry::FindRow(const std::string& name, const std::optional<std::string>& key,
                             const std::type_info* listType) const {
  const auto miss = [&](Miss why) -> void* {
    OnMiss(listType ? Lookup::TypedRow : Lookup::Row, why, name, key.value_or(""));
    return nullptr;
  };
  if (!key) return miss(Miss::NullKey);
  if (obsoleteTypes_.contains(name)) return miss(Miss::Obsolete);
  const auto index = dataKeyDic_.find(name);
  if (index == dataKeyDic_.end()) return miss(Miss::NoTable);
  const RowList& list = *index->second.list;
  const auto row = index->second.rows.find(*key);
  if (row == index->second.rows.end() || (listType && *listType != typeid(list))) return miss(Miss::NoRow);
  return row->second;
}

}  // namespace Corvane::Data
