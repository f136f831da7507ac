/*
 * Pure functions that take vectors by value and return new ones.
 */
#pragma once

#include <utility>

#include "engine/core/math.h"

// Angles are degrees.
namespace Corvane::Tools::VectorTools {

inline engine::Vec3 Add(engine::Vec3 vec, engine::Vec3 addVec) { return vec + addVec; }
inline engine::Vec3 SetX(engine::Vec3 vec, float x) { return {x, vec.y, vec.z}; }
inline engine::Vec3 SetY(engine::Vec3 vec, float y) { return {vec.x, y, vec.z}; }
inline engine::Vec3 SetZ(engine::Vec3 vec, float z) { return {vec.x, vec.y, z}; }

std::pair<int, int> GetXY(engine::Vec2 vector2);  // Truncated toward zero.
inline engine::Vec2 GetVec2(std::pair<int, int> xy) { return {xy.first, xy.second}; }

// From one direction to the other; clockwise is positive.
float GetAngle(engine::Vec2 from, engine::Vec2 to);
// Both vectors lose their z on the way to Vec2, so only x and y count.
inline float GetAngle3To2(engine::Vec3 from, engine::Vec3 to) { return GetAngle(from, to); }

engine::Vec3 RotateX(engine::Vec3 vec, float angle);
engine::Vec3 RotateY(engine::Vec3 vec, float angle);
// A positive angle turns x toward y, the opposite sign to GetAngle: from (1, 0) to (0, 1) GetAngle
// gives -90, while RotateZ makes that turn with 90.
engine::Vec3 RotateZ(engine::Vec3 vec, float angle);

}  // namespace Corvane::Tools::VectorTools
