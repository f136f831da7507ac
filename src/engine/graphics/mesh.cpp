/*
 * Builds quads as pairs of triangles, measures a mesh, and cuts triangles to the area that several
 * half-planes have in common. Cutting first counts each triangle's corners inside each plane, so
 * that one wholly outside a plane is dropped and one wholly inside them all is copied unchanged.
 * Only the others are cut, plane after plane, as a polygon that is then split into triangles
 * again.
 */
#include "engine/graphics/mesh.h"

namespace engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

// Keeps the corners in their order; a depth of exactly 0 counts as inside. `rest` is cleared
// before `polygon` is read, so the two must be different vectors.
void CutPolygon(const std::vector<Vertex>& polygon, const HalfPlane& plane, std::vector<Vertex>& rest) {
  rest.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = plane.Depth(from.position), toDepth = plane.Depth(to.position);
    if (fromDepth >= 0) rest.push_back(from);
    // Always from the inner end, so that two triangles with a common edge agree on the point to the last bit.
    if (fromDepth >= 0 && toDepth < 0) rest.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    // The ends lie on opposite sides, so the divisor is above zero: depths of -1 and 3 give t = 3
    // / 4.
    if (fromDepth < 0 && toDepth >= 0) rest.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
  }
}

}  // namespace

void Mesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
  const Vec2 min = rect.Min(), max = rect.Max();
  AddQuad({{min.x, max.y, 0}, color, {uv.x, uv.Max().y}}, {{max, 0}, color, uv.Max()},
          {{max.x, min.y, 0}, color, {uv.Max().x, uv.y}}, {{min, 0}, color, uv.Min()});
}

void Mesh::AddQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight, const Vertex& bottomLeft) {
  vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft});
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Vec2 min = vertices.front().position, max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, Vec2(vertex.position));
    max = glm::max(max, Vec2(vertex.position));
  }
  return Rect::FromCorners(min, max);
}

void ClipTriangle(std::span<const Vertex, 3> triangle, std::span<const HalfPlane> planes, std::vector<Vertex>& out) {
  bool whole = true;
  for (const HalfPlane& plane : planes) {
    const auto inside = std::ranges::count_if(triangle, [&](const Vertex& v) { return plane.Depth(v.position) >= 0; });
    if (inside == 0) return;
    whole &= inside == 3;
  }
  if (whole) {
    out.insert(out.end(), triangle.begin(), triangle.end());
    return;
  }

  std::vector<Vertex> polygon(triangle.begin(), triangle.end()), rest;
  for (const HalfPlane& plane : planes) {
    CutPolygon(polygon, plane, rest);
    std::swap(polygon, rest);
  }
  // A fan from the first corner will do because cutting keeps the polygon convex: five corners
  // give three triangles, fewer than three give none.
  for (std::size_t i = 2; i < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

}  // namespace engine
