#pragma once

#include <array>
#include <vector>

#include "engine/shapes/shape.h"

namespace engine {

// Triangles that share their corners, in a node's local coordinates.
struct IndexedMesh {
  // A square of side 1 around the origin that faces along z.
  static IndexedMesh Square();

  struct Corner {
    Vec3 position{};
    Vec2 uv{};
    bool operator==(const Corner&) const = default;
  };

  bool operator==(const IndexedMesh&) const = default;

  std::vector<Corner> corners;
  std::vector<std::array<int, 3>> triangles;
};

class MeshShape : public Shape {
 public:
  const IndexedMesh& GetMesh() const { return mesh_; }
  void SetMesh(IndexedMesh mesh);  // Raises when a triangle names a corner that is not there.

 private:
  void BuildShape(Mesh& mesh, Color color) const override;

  IndexedMesh mesh_;
};

}  // namespace engine
