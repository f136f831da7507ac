/*
 * Gives a shape the colour and texture of its material and keeps it up to date with them. A new
 * material, new overrides or a change in the material marks the mesh dirty; BuildMesh then settles
 * the colour and leaves the vertices to BuildShape.
 */
#include "engine/shapes/shape.h"

#include <algorithm>
#include <limits>

namespace engine {

void Shape::SetMaterial(MaterialPtr material) {
  if (material_) material_->OnChanged.UnsubscribeAll(*this);
  material_ = std::move(material);
  FollowMaterial();
  MarkMeshDirty();
}

void Shape::SetOverrides(MaterialProperties overrides) {
  overrides_ = std::move(overrides);
  MarkMeshDirty();
}

Rect Shape::BoundsAfter(const Mat4& transform) {
  const std::vector<Vertex>& vertices = CurrentMesh().vertices;
  if (vertices.empty()) return {};
  // Starts inside out, so that the first vertex replaces both corners.
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vertex& vertex : vertices) {
    const Vec2 point = transform * glm::vec4(vertex.position, 1);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

void Shape::BuildMesh(Mesh& mesh) {
  const Color main = ColorProperty(MainColorProperty, Color::White());
  const Color glow = ColorProperty(EmissionColorProperty, Color::Black());
  // Alpha comes from the main colour alone, so emission does not make a surface more opaque.
  const Color surface{std::max(main.r, glow.r), std::max(main.g, glow.g), std::max(main.b, glow.b), main.a};
  if (material_) mesh.texture = material_->GetTexture();
  BuildShape(mesh, surface * GetColor());
}

void Shape::FollowMaterial() {
  // Both OnCreate and SetMaterial come here, so this keeps out a second subscription.
  if (!material_ || material_->OnChanged.IsSubscribed(*this, &Shape::MarkMeshDirty)) return;
  material_->OnChanged.Subscribe(*this, &Shape::MarkMeshDirty);
}

Color Shape::ColorProperty(std::string_view name, Color fallback) const {
  // The shape's own override wins, then the material's colour, then the fallback.
  return overrides_.GetColor(name).value_or(material_ ? material_->GetColor(name).value_or(fallback) : fallback);
}

}  // namespace engine
