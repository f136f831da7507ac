#include "framework/scene/vector_tools.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tools::VectorTools {
namespace {

using namespace engine;

Vec2 Direction(Vec2 vec) { return glm::length(vec) > 0 ? glm::normalize(vec) : Vec2(0); }
Vec3 Rotate(Vec3 vec, float angle, Vec3 axis) { return glm::angleAxis(glm::radians(angle), axis) * vec; }

}  // namespace

std::pair<int, int> GetXY(Vec2 vector2) { return {TruncateToInt(vector2.x), TruncateToInt(vector2.y)}; }

float GetAngle(Vec2 from, Vec2 to) {
  // Rounding can take the product of two equal directions just past 1, where there is no arc cosine.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(Direction(from), Direction(to)), -1.0F, 1.0F)));
  return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

Vec3 RotateX(Vec3 vec, float angle) { return Rotate(vec, angle, {1, 0, 0}); }
Vec3 RotateY(Vec3 vec, float angle) { return Rotate(vec, angle, {0, 1, 0}); }
Vec3 RotateZ(Vec3 vec, float angle) { return Rotate(vec, angle, {0, 0, 1}); }

}  // namespace Corvane::Tools::VectorTools
