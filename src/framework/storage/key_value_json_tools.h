#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

// Pairs of texts as {"Datas":[{"key":...,"value":...},...]}. Duplicate keys are kept, and a text that cannot be read
// counts as holding no pairs.
namespace Corvane::Tools::KeyValueJsonTools {

struct KeyValue {
  std::string key;
  std::string value;
};

using Values = engine::OrderedMap<std::string, std::string>;

std::string ToJson(const std::vector<KeyValue>& datas);
std::string AddToJson(std::string_view json, const std::vector<KeyValue>& datas);

// The first value of each of the keys that has one.
Values GetDataFromJson(std::string_view json, const std::vector<std::string>& keys);
// The last value of every key.
Values GetDatasFromJson(std::string_view json);

}  // namespace Corvane::Tools::KeyValueJsonTools
