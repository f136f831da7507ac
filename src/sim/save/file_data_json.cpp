#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/utf.h"
#include "framework/json/json.h"
#include "sim/save/file_data.h"

using namespace Corvane;

template <class Row, auto Key>
struct Json::Form<KeyedRows<Row, Key>> {
  static void Read(const Value& value, KeyedRows<Row, Key>& target, const Mapper& mapper) {
    target = KeyedRows<Row, Key>(FromValue<std::vector<Row>>(value, mapper));
  }
  static void Write(const KeyedRows<Row, Key>& source, Writer& writer, const Mapper& mapper) {
    mapper.Write(source.Rows(), writer);
  }
};

namespace {

// The elements of a list that can be read one by one, or none when the list cannot be read even so.
template <class Field>
std::optional<Json::Value> ReadableElements(const Json::Value& list, const Json::Mapper& mapper) {
  if (!list.IsArray()) return std::nullopt;
  Json::Value::Array readable;
  for (const Json::Value& element : list.AsArray()) {
    try {
      Field probe{};
      mapper.Read(Json::Value(Json::Value::Array{element}), probe);
      readable.push_back(element);
    } catch (const Json::Error&) {
    }
  }
  return Json::Value(std::move(readable));
}

}  // namespace

std::string FileData::Damage::Describe() const {
  std::string described = fmt::format("{}", fmt::join(fields, "、"));
  if (brokenBytes) described += described.empty() ? "无效的UTF-8字节" : "、无效的UTF-8字节";
  return described;
}

// Each field is read on its own, and a list element by element, so that one value that cannot be read costs that
// value and not the player's whole progress.
FileData FileData::FromJson(std::string_view text, Damage* damage) {
  const std::string valid = engine::ValidUtf8(text);
  std::vector<std::string> tooDeep;
  const Json::Value root = Json::Value::ParseLeavingOutTooDeep(valid, tooDeep);
  if (!root.IsObject()) throw Json::Error("a save record is an object");

  const Json::Mapper mapper;
  FileData record;
  Damage found{.brokenBytes = valid != text};
  boost::mp11::mp_for_each<boost::describe::describe_members<FileData, boost::describe::mod_public>>([&](auto member) {
    const Json::Value* value = root.Find(member.name);
    if (!value && std::ranges::find(tooDeep, member.name) != tooDeep.end()) found.fields.emplace_back(member.name);
    if (!value) return;
    auto& field = record.*member.pointer;
    using Field = std::remove_reference_t<decltype(field)>;
    try {
      mapper.Read(*value, field);
      return;
    } catch (const Json::Error&) {
      found.fields.emplace_back(member.name);
    }
    field = Field{};
    if (const auto readable = ReadableElements<Field>(*value, mapper)) mapper.Read(*readable, field);
  });

  for (const std::int64_t time : record.EveryLookAdGetDiamondTimes) {
    record.adAwardTimes_.push_back(StoredDate::FromBinary(time));
  }
  if (damage) *damage = std::move(found);
  return record;
}

std::string FileData::ToJson() const { return Json::ToJson(*this); }
