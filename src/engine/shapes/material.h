#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/graphics/texture.h"

namespace engine {

// The two colour properties that drawing reads. There are no lights: a surface has its main colour, but is in no
// channel darker than its emission.
inline constexpr std::string_view MainColorProperty = "_Color";
inline constexpr std::string_view EmissionColorProperty = "_EmissionColor";

// Colours by name.
class MaterialProperties {
 public:
  std::optional<Color> GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color) { colors_[std::string(name)] = color; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

// The surface of any number of shapes, which all follow its changes. Copy it to change some of them alone.
class Material {
 public:
  explicit Material(std::shared_ptr<Texture> texture = nullptr) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  std::optional<Color> GetColor(std::string_view name) const { return properties_.GetColor(name); }
  void SetColor(std::string_view name, Color color);

  Event<> OnChanged;

 private:
  std::shared_ptr<Texture> texture_;
  MaterialProperties properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
