#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "framework/tools/type_converter.h"

// Converts a value to a type: with the converter registered for that type, else by the general conversion. That of
// BigFloat is registered from the start. A conversion that cannot be made raises.
class TConverter {
 public:
  using Converters = std::unordered_map<std::type_index, std::unique_ptr<Corvane::TypeConverter>>;

  static const Converters& CustomConverters() { return Registered(); }

  template <class T, std::derived_from<Corvane::TypeConverter> Converter>
  static void RegisterTypeConverter() {
    Registered()[typeid(T)] = std::make_unique<Converter>();
  }

  static std::any ChangeType(const std::any& value, std::type_index t);

  // Nothing stays nothing.
  template <class T>
  static std::optional<T> ChangeType(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    return std::any_cast<T>(ChangeType(value, typeid(T)));
  }

 private:
  static Converters& Registered();
};
