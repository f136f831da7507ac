/*
 * Rebuilds a mesh with recoloured, shifted copies of its vertices ahead of the originals, so that
 * the copies are drawn first and lie behind.
 */
#include "engine/ui/shadow.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int OutlineCopies = 12;  // Fewer leave notches at the tips of strokes.

}  // namespace

void Shadow::SetLook(const Look& look) {
  look_ = look;
  MarkMeshDirty();
}

void Shadow::ModifyMesh(Mesh& mesh) {
  const int copies = look_.outline > 0 ? OutlineCopies : 1;
  std::vector<Vertex> behind;
  behind.reserve(mesh.vertices.size() * (copies + 1));
  for (int i = 0; i < copies; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / copies;
    // Without an outline the radius is zero, and the single copy lies exactly at the offset.
    const Vec2 offset = look_.offset + Vec2(std::cos(angle), std::sin(angle)) * look_.outline;
    for (Vertex vertex : mesh.vertices) {
      vertex.position += Vec3(offset, 0);
      // Faded parts cast fainter copies: alpha 0.5 in both gives 0.25.
      vertex.color = look_.color.WithAlpha(look_.color.a * vertex.color.a);
      behind.push_back(vertex);
    }
  }
  behind.insert(behind.end(), mesh.vertices.begin(), mesh.vertices.end());
  mesh.vertices = std::move(behind);
}

}  // namespace engine
