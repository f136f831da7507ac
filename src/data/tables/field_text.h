#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Data {

// The text form of a key or a field: 12 and "12" are the same key. None for what is absent or has no such form.
template <class T>
std::optional<std::string> TextOf([[maybe_unused]] const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return std::nullopt;
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    if constexpr (std::is_pointer_v<T>) {
      if (!value) return std::nullopt;
    }
    return std::string(value);
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::to_string(value);
  } else if constexpr (std::is_enum_v<T>) {
    return TextOf(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value.str(); }) {
    return value.str();
  } else if constexpr (requires { *value; }) {
    return value ? TextOf(*value) : std::nullopt;
  } else {
    return std::nullopt;
  }
}

}  // namespace Corvane::Data
