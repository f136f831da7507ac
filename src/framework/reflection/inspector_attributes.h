#pragma once

#include <string_view>

// Hints on how an editor shows a field. They have no effect on the running game.
namespace Corvane {

struct PropertyAttribute {};

struct EditorButtonAttribute : PropertyAttribute {};
struct ReadOnlyAttribute : PropertyAttribute {};
struct ShowEventAttribute : PropertyAttribute {};

struct ShowPropertyAttribute : PropertyAttribute {
  constexpr ShowPropertyAttribute(bool readOnly, std::string_view name) : ReadOnly(readOnly), Name(name) {}

  bool ReadOnly;
  std::string_view Name;
};

}  // namespace Corvane
