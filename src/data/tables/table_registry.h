#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/tables/field_text.h"
#include "data/tables/json_conversions.h"
#include "data/tables/row_type.h"
#include "engine/assets/asset.h"

namespace Corvane::Data {

// The data tables as typed rows, by row type and by key: the body of both JsonToDatas. It reads them once and owns
// them from then on; lookups hand out the stored rows themselves, and every miss is a null.
class TableRegistry {
 public:
  virtual ~TableRegistry() = default;

  // In file order, without the hidden rows. Rows may be edited but not added or removed: the index points at them.
  template <class Row>
  std::vector<Row>* GetDatas() const {
    auto* list = dynamic_cast<RowsOf<Row>*>(FindRows(Lookup::TypedRows, RowName<Row>()));
    return list ? &list->rows : nullptr;
  }
  RowList* GetDatas(const RowType* scriptType) const;

  // `key` is a text or anything with a text form.
  template <class Row, class Key>
  Row* GetData(const Key& key) const {
    return static_cast<Row*>(FindRow(RowName<Row>(), TextOf(key), &typeid(RowsOf<Row>)));
  }
  template <class Key>
  void* GetData(const RowType* scriptType, const Key& key) const {
    return scriptType ? FindRow(scriptType->name, TextOf(key), nullptr) : nullptr;
  }

  // A null list is an empty array.
  template <class T>
  static void ExporterList(const std::vector<T>* items, Json::Writer& writer) {
    writer.BeginArray();
    if (items) {
      for (const T& item : *items) ExportItem(item, writer);
    }
    writer.EndArray();
  }

 protected:
  struct Entry {
    std::string scriptName;
    int category;
    std::string jsonName;
    std::string key;
  };
  struct Index {
    std::shared_ptr<RowList> list;  // An index may outlive its table's place in the registry.
    std::unordered_map<std::string, void*> rows;
  };
  enum class Lookup { Rows, Row, TypedRows, TypedRow };
  enum class Miss { NullType, NullKey, Obsolete, NoTable, NoRow };

  // Reads every table that a configuration asset lists. One that fails is logged, and the others are still read.
  template <class Config>
  void ReadAll(const Config& config, const RowTypes& types, const Json::Mapper& mapper) {
    if (config.JsonUseResource) resourceDir_ = config.JsonResourceDir;
    for (const auto& table : config.JsonConfigs) {
      Read({table.ScriptName, static_cast<int>(table.AssetBundleType), table.JsonName, table.Key}, types, mapper);
    }
  }
  std::shared_ptr<engine::TextAsset> Fetch(const std::string& name, int category) const;

 private:
  virtual std::shared_ptr<engine::TextAsset> FromResources(const std::string& path) const = 0;
  virtual std::shared_ptr<engine::TextAsset> FromBundle(const std::string& name, int category) const = 0;
  virtual void OnUnknownType(const Entry&) {}
  virtual void OnIndexed(const Entry&, const RowType&, const Index&) {}
  virtual void OnFailed(const std::string& /*text*/) {}
  virtual void OnMiss(Lookup, Miss, const std::string& /*typeName*/, const std::string& /*key*/) const {}

  void Read(const Entry& entry, const RowTypes& types, const Json::Mapper& mapper);
  void Store(const Entry& entry, const RowType& type, const Json::Value& table, std::shared_ptr<RowList> list);
  RowList* FindRows(Lookup lookup, const std::string& name) const;
  void* FindRow(const std::string& name, const std::optional<std::string>& key, const std::type_info* listType) const;

  std::optional<std::string> resourceDir_;
  std::unordered_map<std::string, std::shared_ptr<RowList>> dataDic_;
  std::unordered_map<std::string, Index> dataKeyDic_;
  std::unordered_set<std::string> obsoleteTypes_;
};

}  // namespace Corvane::Data
