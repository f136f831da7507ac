/*
 * Turns lists of text pairs into JSON and back. The reading functions all go through Read, which
 * hides parse errors behind an empty list, and AddToJson reads, appends and writes the whole text
 * anew. Lookups differ in which duplicate wins.
 */
#include "framework/storage/key_value_json_tools.h"

#include <algorithm>

#include "framework/json/json.h"

namespace Corvane::Tools::KeyValueJsonTools {

struct KeyValueJson {
  std::vector<KeyValue> Datas;
};
BOOST_DESCRIBE_STRUCT(KeyValue, (), (key, value))
BOOST_DESCRIBE_STRUCT(KeyValueJson, (), (Datas))

namespace {

std::vector<KeyValue> Read(std::string_view json) {
  try {
    return Json::FromJson<KeyValueJson>(json).Datas;
  } catch (const Json::Error&) {
    // So AddToJson on an unreadable text yields a text with just the new pairs.
    return {};
  }
}

}  // namespace

std::string ToJson(const std::vector<KeyValue>& datas) { return Json::ToJson(KeyValueJson{datas}); }

std::string AddToJson(std::string_view json, const std::vector<KeyValue>& datas) {
  std::vector<KeyValue> all = Read(json);
  // Appended, not replaced: after adding a=2 to a=1, GetDataFromJson still gives 1 and
  // GetDatasFromJson gives 2.
  all.insert(all.end(), datas.begin(), datas.end());
  return ToJson(all);
}

Values GetDataFromJson(std::string_view json, const std::vector<std::string>& keys) {
  const std::vector<KeyValue> all = Read(json);
  Values values;
  for (const std::string& key : keys) {
    const auto found = std::ranges::find(all, key, &KeyValue::key);
    if (found != all.end()) values[key] = found->value;
  }
  return values;
}

Values GetDatasFromJson(std::string_view json) {
  Values values;
  // Later pairs overwrite earlier ones.
  for (const auto& [key, value] : Read(json)) values[key] = value;
  return values;
}

}  // namespace Corvane::Tools::KeyValueJsonTools
