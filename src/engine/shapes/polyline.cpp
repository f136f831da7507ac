/*
 * Turns a list of points into a ribbon of quads, one for each piece between neighbouring points.
 * The setters mark the mesh dirty only when a value changes. BuildShape then drops repeated points
 * and finds two edge vertices at each point, which the quads on both sides of it use, so the
 * ribbon has no gaps at its corners.
 */
#include "engine/shapes/polyline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SamePlace = 1e-5F;
constexpr float LongestMitre = 2;  // In half widths. A sharper corner gets thinner instead of growing a spike.

bool LookTheSame(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)) < SamePlace; }

Vec2 LeftOf(Vec3 from, Vec3 to) {
  const Vec2 along = glm::normalize(Vec2(to - from));
  return {-along.y, along.x};
}

// The way from a corner to the left edge of a ribbon 2 wide, given the left normals of the two pieces that meet there.
Vec2 Mitre(Vec2 before, Vec2 after) {
  // At a right angle the normals (0, 1) and (1, 0) have a middle 0.71 long, which gives a mitre
  // 1.41 long and keeps the ribbon's width. When the path turns straight back the middle is zero
  // and has no direction, so the first normal serves.
  const Vec2 middle = (before + after) / 2.0F;
  const float length = glm::length(middle);
  return length < SamePlace ? before : middle / length * std::min(1 / length, LongestMitre);
}

}  // namespace

void Polyline::SetPoints(std::span<const Vec3> points) {
  if (std::ranges::equal(points, points_)) return;
  points_.assign(points.begin(), points.end());
  MarkMeshDirty();
}

void Polyline::SetWidths(float start, float end) {
  if (start == startWidth_ && end == endWidth_) return;
  startWidth_ = start;
  endWidth_ = end;
  MarkMeshDirty();
}

void Polyline::SetLoop(bool loop) {
  if (std::exchange(loop_, loop) != loop) MarkMeshDirty();
}

void Polyline::BuildShape(Mesh& mesh, Color color) const {
  std::vector<Vec3> path = points_;
  if (loop_ && !path.empty()) path.push_back(path.front());
  // A piece of no length would make LeftOf normalize a zero vector. Points that differ only in z
  // count as one.
  path.erase(std::unique(path.begin(), path.end(), LookTheSame), path.end());
  if (path.size() < 2) return;

  const std::size_t last = path.size() - 1;
  const bool closed = LookTheSame(path.front(), path.back());
  const auto edgesAt = [&](std::size_t i) {
    // An open end takes its single piece for both sides; a closed path wraps round to the piece at
    // its other end.
    const std::size_t before = i > 0 ? i - 1 : closed ? last - 1 : 0;
    const std::size_t after = i < last ? i : closed ? 0 : last - 1;
    const float along = static_cast<float>(i) / static_cast<float>(last);
    const Vec2 mitre = Mitre(LeftOf(path[before], path[before + 1]), LeftOf(path[after], path[after + 1]));
    const Vec3 toEdge(mitre * Lerp(startWidth_, endWidth_, along) / 2.0F, 0);
    return std::pair{Vertex{path[i] + toEdge, color, {along, 1}}, Vertex{path[i] - toEdge, color, {along, 0}}};
  };
  for (std::size_t i = 0; i < last; ++i) {
    const auto from = edgesAt(i), to = edgesAt(i + 1);
    mesh.AddQuad(from.first, to.first, to.second, from.second);
  }
}

}  // namespace engine
