/*
 * Turns rotations, rectangles, numbers and colours from one form into another. The functions share
 * no changing state; the colour table is constant. Input that has no sensible result is met in the
 * code itself: colour text that cannot be read gives nothing, and numbers out of range are clamped
 * before they are cast.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};

// Up to four digits are each doubled, so "F80" becomes "FF8800", and six characters then gain an
// opaque "FF". Other lengths miss eight characters and fail.
std::optional<Color> ParseHex(std::string_view digits) {
  std::string full;
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "FF";

  std::uint32_t rgba = 0;
  const char* end = full.data() + full.size();
  // Parsing stops at the first character that is not a hex digit, so `ptr` short of `end` rejects
  // text such as "12345G".
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // A tiny negative angle plus 360 can round to 360 exactly; `fmod` brings that back to 0.
  return degrees < 0 ? std::fmod(degrees + 360, 360.0F) : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  constexpr float GimbalLock = 0.999999F;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can carry the sine slightly past 1, where `asin` would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  const bool locked = std::abs(sinX) > GimbalLock;  // Then y and z turn about one axis; y takes it all.
  return {PositiveDegrees(std::asin(sinX)),
          PositiveDegrees(locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2])),
          locked ? 0 : PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a value outside int is undefined, so both are dealt with first: 3e9 gives
  // 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Rect TransformedBounds(const Mat4& transform, const Rect& rect) {
  const Vec2 xAxis = transform[0], yAxis = transform[1], middle = rect.Center();
  const Vec2 center = Vec2(transform[3]) + xAxis * middle.x + yAxis * middle.y;
  // Half the extent on each axis. A 4 by 2 rectangle turned by 90 degrees reaches (1, 2) from its
  // centre, so its bounds are 2 by 4.
  const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
  return Rect::FromCorners(center - reach, center + reach);
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  // `tolower` is undefined for negative values, hence the unsigned char.
  const auto sameLetter = [](unsigned char typed, char lower) { return std::tolower(typed) == lower; };
  for (const NamedColor& named : NamedColors) {
    if (std::ranges::equal(text, named.name, sameLetter)) return Rgb(named.rgb);
  }
  return std::nullopt;
}

std::string Color::ToHex() const {
  const Color32 bytes = Color32::From(*this);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5, stored as 128.
Color32 Color32::From(Color color) {
  // Written so that NaN gives 0.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? (v < 1 ? v * 255 + 0.5F : 255) : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
