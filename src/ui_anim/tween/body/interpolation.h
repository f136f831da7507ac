#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/math.h"
#include "ui_anim/tween/body/eases.h"

// The value a fraction k of the way between two others. k may lie outside 0..1.
namespace Corvane::Tween::body {

// The types that have something between two values. A tween of any other type shows its end value throughout.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, std::int64_t> || std::same_as<T, engine::Vec2> ||
    std::same_as<T, engine::Vec3> || std::same_as<T, glm::vec4> || std::same_as<T, engine::Quat> ||
    std::same_as<T, engine::Color>;

template <class T>
T Straight(const T& from, const T& to, float k) {
  return engine::LerpUnclamped(from, to, k);
}
std::int64_t Straight(std::int64_t from, std::int64_t to, float k);  // Towards zero; saturates.
engine::Quat Straight(engine::Quat from, engine::Quat to, float k);  // Normalised, the short way round.

// The direction turns along the arc, while the length changes evenly.
engine::Vec3 Spherical(engine::Vec3 from, engine::Vec3 to, float k);
engine::Quat Spherical(engine::Quat from, engine::Quat to, float k);

template <class T>
T EasedStraight(const EaseFunc& ease, float progress, const T& from, const T& to) {
  if constexpr (std::same_as<T, float>) {
    return ease(progress, from, to);
  } else {
    return Straight(from, to, ease(progress, 0, 1));
  }
}

// As far beyond `to` as that is from `from`.
template <class T>
T OnceMore(const T& from, const T& to) {
  return to + (to - from);
}
std::int64_t OnceMore(std::int64_t from, std::int64_t to);  // Wraps round.

}  // namespace Corvane::Tween::body
