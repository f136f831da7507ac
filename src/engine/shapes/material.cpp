/*
 * Looks colours up by name, with no value for an unknown one, and raises OnChanged once a colour
 * is stored.
 */
#include "engine/shapes/material.h"

namespace engine {

std::optional<Color> MaterialProperties::GetColor(std::string_view name) const {
  const auto found = colors_.find(name);
  return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

void Material::SetColor(std::string_view name, Color color) {
  properties_.SetColor(name, color);
  OnChanged();
}

}  // namespace engine
