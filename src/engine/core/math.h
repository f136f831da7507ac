#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// GLM leaves its types uninitialised unless they are given a value: write `Vec2 size{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

// Angles are degrees, applied about z, then x, then y. A positive z angle turns counter-clockwise on screen.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  // Each angle from 0 up to 360.

// Lerp stops at its ends; LerpUnclamped goes past them.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, std::clamp(t, 0.0F, 1.0F));
}

// Towards zero, as a cast does, but defined for every float: too large saturates and NaN gives 0.
int TruncateToInt(double value);

// With y up, (x, y) is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return !(width > 0 && height > 0); }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height && other.y <= y + height;
  }
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }
  bool operator==(const Rect&) const = default;
};

// The smallest upright rectangle that holds `rect` after the transform.
Rect TransformedBounds(const Mat4& transform, const Rect& rect);

// Distances inwards from the four sides of a rectangle.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Edges() = default;
  constexpr Edges(float all) : Edges(all, all) {}
  constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Edges&) const = default;
};

// Where something sits inside a larger rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The same as a point of the unit square, y up: TopLeft is (0, 1).
inline Vec2 ToPoint(Align align) {
  const int index = static_cast<int>(align);
  return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

// Channels from 0 to 1, not premultiplied. Arithmetic may leave that range; drawing clamps.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or an HTML colour name such as "red", in either case.
  static std::optional<Color> Parse(std::string_view text);
  std::string ToHex() const;  // "RRGGBBAA"

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

// A colour as pictures store it.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(Color color);
  Color ToColor() const { return Color{1.0F * r, 1.0F * g, 1.0F * b, 1.0F * a} * (1.0F / 255); }
  bool operator==(const Color32&) const = default;
};

}  // namespace engine
