#include "data/tables/corvane_json_to_datas.h"

#include "data/config/corvane_config_asset.h"
#include "engine/core/engine.h"

namespace Corvane::Framework {
namespace {

using namespace engine;

struct Setup {
  Setup() { conversions.RegisterVector2Int(); }

  Ref<JsonToDatas::BundleLoader> abLoader;
  Ref<JsonToDatas::ResourceLoader> resLoader;
  Data::RowTypes assembly;
  Data::JsonConversions conversions;
};

}  // namespace

void JsonToDatas::Init(Ref<BundleLoader> abLoader, Ref<ResourceLoader> resLoader, Data::RowTypes assembly) {
  Setup& setup = Slot<Setup>();
  setup.abLoader = std::move(abLoader);
  setup.resLoader = std::move(resLoader);
  setup.assembly = std::move(assembly);
}

Ref<JsonToDatas::BundleLoader> JsonToDatas::ABLoader() { return Slot<Setup>().abLoader; }
Ref<JsonToDatas::ResourceLoader> JsonToDatas::ResLoader() { return Slot<Setup>().resLoader; }
const Data::RowTypes& JsonToDatas::UseAssembly() { return Slot<Setup>().assembly; }
Data::JsonConversions& JsonToDatas::Conversions() { return Slot<Setup>().conversions; }
JsonToDatas& JsonToDatas::Instance() { return Slot<JsonToDatas>(); }

JsonToDatas::JsonToDatas() {
  if (const auto* config = FrameworkConfigAsset::Instance()) ReadAll(*config, UseAssembly(), Mapper());
}

void JsonToDatas::UpdateJsonLanguage(SystemLanguage systemLanguage, const Data::TextLookup& getValueFunc) {
  for (auto& table : overlays_) table.UpdateFields(systemLanguage);
  for (const auto& table : overlays_) table.UpdateLists(getValueFunc);
}

std::shared_ptr<TextAsset> JsonToDatas::FromResources(const std::string& path) const {
  return ResLoader() ? ResLoader()->GetAsset<TextAsset>(path) : nullptr;
}

std::shared_ptr<TextAsset> JsonToDatas::FromBundle(const std::string& name, int category) const {
  return ABLoader() ? ABLoader()->GetAsset<TextAsset>(name, category, {"json"}) : nullptr;
}

void JsonToDatas::OnUnknownType(const Entry& entry) { LogWarning("无法通过[{}]转换类型", entry.scriptName); }

void JsonToDatas::OnFailed(const std::string& text) { Log(LogLevel::Warning, text); }

void JsonToDatas::OnIndexed(const Entry& entry, const Data::RowType& type, const Index& index) {
  Data::LanguageOverlays overlays(index.list);
  if (const auto& languages = FrameworkConfigAsset::Instance()->MultiLanguageConfig) {
    for (const auto& column : languages->Columns()) {
      const auto asset = Fetch(entry.jsonName + "_" + column.ParamName, entry.category);
      if (asset) overlays.Read(Json::Value::Parse(asset->text), entry.key, column.SystemLanguage);
    }
  }
  for (const Data::RowField& field : type.fields) {
    if (!field.followsLanguage) continue;
    for (const auto& [key, row] : index.rows) overlays.Bind(field, key, row);
  }
  overlays_.push_back(std::move(overlays));
}

void JsonToDatas::OnMiss(Lookup lookup, Miss miss, const std::string& typeName, const std::string& key) const {
  struct Warning {
    Lookup lookup;
    Miss miss;
    std::string_view text;  // {0} is the type's name and {1} the key.
  };
  static constexpr Warning Warnings[] = {
      {Lookup::Rows, Miss::NullType, "JsonToDatas->GetDatas(Type):Type为Null"},
      {Lookup::Rows, Miss::Obsolete, "JsonToDatas->GetDatas(Type):类型{0}已经过时"},
      {Lookup::Rows, Miss::NoTable, "JsonToDatas->GetDatas(Type):无法找到类型{0}的数据"},
      {Lookup::Row, Miss::NullKey, "JsonToDatas->GetData(Type,Key):Key为Null"},
      {Lookup::Row, Miss::Obsolete, "JsonToDatas->GetData(Type,Key):类型{0}已经过时"},
      {Lookup::Row, Miss::NoTable, "JsonToDatas->GetData(Type,Key):无法找到{0}类型的数据"},
      {Lookup::Row, Miss::NoRow, "JsonToDatas->GetData(Type,Key):类型{0}的数据中无法找到主键为{1}的数据"},
      {Lookup::TypedRows, Miss::Obsolete, "JsonToDatas->GetDatas<{0}>:该类型已经过时"},
      {Lookup::TypedRows, Miss::NoTable, "JsonToDatas->GetDatas<{0}>:无法找到该类型的数据"},
      {Lookup::TypedRow, Miss::NullKey, "JsonToDatas->GetData<{0}>:Key为Null"},
      {Lookup::TypedRow, Miss::Obsolete, "JsonToDatas->GetData<{0}>:该类型已经过时"},
      {Lookup::TypedRow, Miss::NoTable, "JsonToDatas->GetData<{0}>:无法找到该类型的数据"},
      {Lookup::TypedRow, Miss::NoRow, "JsonToDatas->GetData<{0}>:无法找到主键为{1}的数据"},
  };
  if (!Application::IsEditor()) return;
  for (const Warning& warning : Warnings) {
    if (warning.lookup == lookup && warning.miss == miss) LogWarning(fmt::runtime(warning.text), typeName, key);
  }
}

}  // namespace Corvane::Framework
