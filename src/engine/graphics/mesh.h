#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

struct Vertex {
  Vec3 position{};
  Color color;
  Vec2 uv{};  // (0, 0) is the texture's lower-left corner.
};

// Triangles in a node's local coordinates, three vertices each and nothing shared, so that effects can edit them
// freely.
struct Mesh {
  static constexpr int QuadVertices = 6;

  // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
  void AddQuad(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
  void AddQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight, const Vertex& bottomLeft);
  Rect Bounds() const;

  std::vector<Vertex> vertices;
  std::shared_ptr<Texture> texture;  // Without one the vertex colours are drawn as they are.
};

// The side of a line on which `dot(normal, point) >= distance`.
struct HalfPlane {
  float Depth(Vec2 point) const { return glm::dot(normal, point) - distance; }

  Vec2 normal{};
  float distance = 0;
};

// Appends what lies of a triangle inside all the half-planes, as triangles.
void ClipTriangle(std::span<const Vertex, 3> triangle, std::span<const HalfPlane> planes, std::vector<Vertex>& out);

}  // namespace engine
