/*
 * Checks the corners of the triangles once, when a mesh is set, so that BuildShape can look them
 * up unchecked and write three vertices for each triangle.
 */
#include "engine/shapes/mesh_shape.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

IndexedMesh IndexedMesh::Square() {
  IndexedMesh square{.triangles = {{0, 1, 2}, {2, 3, 0}}};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) square.corners.push_back({{uv - 0.5F, 0}, uv});
  return square;
}

void MeshShape::SetMesh(IndexedMesh mesh) {
  // An equal mesh costs no rebuild.
  if (mesh == mesh_) return;
  const auto isMissing = [&mesh](int corner) { return corner < 0 || corner >= std::ssize(mesh.corners); };
  for (const auto& triangle : mesh.triangles) {
    if (std::ranges::any_of(triangle, isMissing)) throw std::out_of_range("a triangle names a missing corner");
  }
  // Reached only when every named corner exists: a throw above leaves the old mesh in place.
  mesh_ = std::move(mesh);
  MarkMeshDirty();
}

void MeshShape::BuildShape(Mesh& mesh, Color color) const {
  for (const auto& triangle : mesh_.triangles) {
    for (const int i : triangle) mesh.vertices.push_back({mesh_.corners[i].position, color, mesh_.corners[i].uv});
  }
}

}  // namespace engine
