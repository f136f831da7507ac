/*
 * Computes intermediate values for the types that need more care than a plain lerp: 64-bit
 * integers, rotations and 3D directions. The straight forms blend the ends directly, while the
 * spherical ones turn along an arc, and the vector one falls back to the straight blend when an
 * end has no usable direction.
 */
#include "ui_anim/tween/body/interpolation.h"

#include <cmath>
#include <limits>

namespace Corvane::Tween::body {

using namespace engine;

std::int64_t Straight(std::int64_t from, std::int64_t to, float k) {
  constexpr double Beyond = 0x1p63;
  // Unsigned, since the distance between two such numbers need not fit into one.
  const std::uint64_t span = static_cast<std::uint64_t>(std::max(from, to)) - std::min(from, to);
  // From 10 to 0 at k = 0.25 the span is 10, giving -2.5 + 10 = 7.5, which the final cast cuts to
  // 7.
  const double value = k * (to < from ? -1.0 : 1.0) * static_cast<double>(span) + static_cast<double>(from);
  if (std::isnan(value)) return 0;
  // Casting a double of 2^63 or more to int64 is undefined, so the top is caught here; -2^63
  // itself fits, so a max suffices below.
  if (value >= Beyond) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::max(value, -Beyond));
}

Quat Straight(Quat from, Quat to, float k) {
  // A quaternion and its negation are the same rotation, so flipping one end when the dot is
  // negative avoids the long way round.
  return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, k));
}

Vec3 Spherical(Vec3 from, Vec3 to, float k) {
  constexpr float Tiny = 1e-6F;
  const float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < Tiny || toLength < Tiny) return Straight(from, to, k);

  const Vec3 start = from / fromLength, end = to / toLength;
  Vec3 axis = glm::cross(start, end);
  const float angle = std::atan2(glm::length(axis), glm::dot(start, end));
  // On one line there is no plane to turn in, and any will do.
  if (glm::length(axis) < Tiny) axis = glm::cross(start, std::abs(start.x) < 0.5F ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
  // From (2,0,0) to (0,4,0) at k = 0.5 this turns by 45 degrees and has length 3.
  return glm::angleAxis(angle * k, glm::normalize(axis)) * start * LerpUnclamped(fromLength, toLength, k);
}

Quat Spherical(Quat from, Quat to, float k) { return glm::normalize(glm::slerp(from, to, k)); }

std::int64_t OnceMore(std::int64_t from, std::int64_t to) {
  return static_cast<std::int64_t>(2 * static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from));
}

}  // namespace Corvane::Tween::body
