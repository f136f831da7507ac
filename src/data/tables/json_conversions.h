#pragma once

#include <concepts>
#include <cstdint>
#include <typeindex>
#include <unordered_set>
#include <variant>
#include <vector>

#include "data/tables/field_text.h"
#include "framework/json/mapper.h"

namespace Corvane::Data {

// An object that writes its own JSON.
class IJsonExporter {
 public:
  virtual ~IJsonExporter() = default;
  virtual void Exporter(Json::Writer& writer) const = 0;
};

// A JSON mapper that also knows big integers, BigFloat and two-component vectors.
class JsonConversions {
 public:
  JsonConversions();

  void RegisterVector2Int();

  template <std::derived_from<IJsonExporter> T>
  void RegisterJsonExporter() {
    if (!jsonChangeTypes_.insert(typeid(T)).second) return;
    mapper.RegisterExporter<T>([](const T& object, Json::Writer& writer) { object.Exporter(writer); });
  }

  Json::Mapper mapper;

 private:
  void RegisterBigInteger();
  void RegisterBigFloat();
  void RegisterVector2();

  std::unordered_set<std::type_index> jsonChangeTypes_;
};

// The usual kinds of number, truth values and self-writing objects as they are, what is absent as null, and all else,
// a short or an unsigned int too, as its text.
template <class T>
void ExportItem(const T& item, Json::Writer& writer) {
  if constexpr (std::same_as<T, bool>) {
    writer.Bool(item);
  } else if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, std::uint8_t>) {
    writer.Integer(item);
  } else if constexpr (std::same_as<T, std::uint64_t>) {
    writer.Unsigned(item);
  } else if constexpr (std::same_as<T, float>) {
    writer.Real(item);
  } else if constexpr (std::floating_point<T>) {
    writer.Real(static_cast<double>(item));
  } else if constexpr (std::derived_from<T, IJsonExporter>) {
    item.Exporter(writer);
  } else if constexpr (requires { item.valueless_by_exception(); }) {
    std::visit([&](const auto& held) { ExportItem(held, writer); }, item);
  } else if constexpr (!std::convertible_to<T, std::string_view> && requires { *item; }) {
    if (item) return ExportItem(*item, writer);
    writer.Null();
  } else if (const std::optional<std::string> text = TextOf(item)) {
    writer.String(*text);
  } else {
    writer.Null();
  }
}

}  // namespace Corvane::Data
