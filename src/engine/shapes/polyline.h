#pragma once

#include <span>
#include <vector>

#include "engine/shapes/shape.h"

namespace engine {

// A ribbon through points of the world, wherever its node is, that always faces the camera. The texture runs along it.
class Polyline : public Shape {
 public:
  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::span<const Vec3> points);

  // In world units.
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }
  void SetWidths(float start, float end);

  bool IsLoop() const { return loop_; }
  void SetLoop(bool loop);  // Joins the last point to the first.

  Mat4 MeshToWorld() const override { return Mat4(1); }

 private:
  void BuildShape(Mesh& mesh, Color color) const override;

  std::vector<Vec3> points_;
  float startWidth_ = 0.1F;
  float endWidth_ = 0.1F;
  bool loop_ = false;
};

}  // namespace engine
