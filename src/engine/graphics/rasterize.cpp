/*
 * Draws a draw list into a picture on the CPU. Each area is cleared to the background and then
 * gets the triangles of all batches in list order, later ones blended over earlier ones. Corner
 * positions become whole subpixels first, so coverage is decided in exact integers; floats only
 * serve for colours and texture coordinates.
 */
#include <array>
#include <cmath>
#include <map>

#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

// Edges are tested in whole fractions of a pixel, so that triangles with a common edge leave no gap and no overlap.
constexpr std::int64_t Subpixels = 256;
using Point = glm::vec<2, std::int64_t>;
using Channels = glm::vec4;

Point ToSubpixels(Vec2 pixels) {
  // The bound keeps the integers small: 2 * 8192 * 256 is 2^22, so differences stay within 2^23
  // and the products in Side far within 64 bits.
  const Vec2 bounded = glm::clamp(pixels, -2.0F * Picture::MaxSide, 2.0F * Picture::MaxSide);
  return {TruncateToInt(std::round(bounded.x * Subpixels)), TruncateToInt(std::round(bounded.y * Subpixels))};
}

// Twice the area of (from, to, point): positive when the point lies to the left.
std::int64_t Side(Point from, Point to, Point point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// A point right on an edge belongs to just one of the two triangles that share it.
bool Covers(std::int64_t side, Point from, Point to) {
  // Triangles run counterclockwise here, so a shared edge is walked in opposite directions by its
  // two triangles, and just one of them walks it downwards (or leftwards, if it is level).
  return side > 0 || (side == 0 && (to.y != from.y ? to.y < from.y : to.x < from.x));
}

Channels ChannelsOf(Color32 color) { return Channels(color.r, color.g, color.b, color.a) / 255.0F; }

void Blend(Color32& pixel, Channels source) {
  // Expects a source already multiplied by its alpha: (0.5, 0, 0, 0.5) over opaque white gives (1,
  // 0.5, 0.5, 1).
  const Channels mixed = source + ChannelsOf(pixel) * (1 - source.a);
  pixel = Color32::From({mixed.r, mixed.g, mixed.b, mixed.a});
}

// Only the pixels from `low` to `high`, both included, are touched.
void FillTriangle(std::array<DrawList::Corner, 3> corners, const Picture* texture, Picture& target, glm::ivec2 low,
                  glm::ivec2 high) {
  Point a = ToSubpixels(corners[0].position), b = ToSubpixels(corners[1].position);
  const Point c = ToSubpixels(corners[2].position);
  // Covers needs a counterclockwise triangle. The corners are swapped along with the points so
  // that colours and texture coordinates stay with their positions.
  if (Side(a, b, c) < 0) {
    std::swap(a, b);
    std::swap(corners[0], corners[1]);
  }
  const auto area = static_cast<float>(Side(a, b, c));
  if (area == 0) return;

  const glm::mat3x4 colors(ChannelsOf(corners[0].color), ChannelsOf(corners[1].color), ChannelsOf(corners[2].color));
  const glm::mat3x2 uvs(corners[0].uv, corners[1].uv, corners[2].uv);
  // Division rounds towards zero, but `low` is never negative, so the box misses no pixel; Covers
  // decides on the surplus ones.
  const glm::ivec2 first = glm::max(glm::min(a, glm::min(b, c)) / Subpixels, Point(low));
  const glm::ivec2 last = glm::min(glm::max(a, glm::max(b, c)) / Subpixels, Point(high));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Point center = Point(x, y) * Subpixels + Subpixels / 2;
      const std::int64_t toA = Side(b, c, center), toB = Side(c, a, center), toC = Side(a, b, center);
      if (!Covers(toA, b, c) || !Covers(toB, c, a) || !Covers(toC, a, b)) continue;
      // Each side value belongs to the corner opposite its edge, and the three add up to the area,
      // so the weights add up to 1.
      const Vec3 weights = Vec3(toA, toB, toC) / area;
      const Color texel = texture ? texture->Sample(uvs * weights) : Color::White();
      if (texel.a > 0) Blend(target.At(x, y), (colors * weights) * Channels(texel.r, texel.g, texel.b, texel.a));
    }
  }
}

}  // namespace

void Rasterize(const DrawList& frame, Picture& target) {
  const Rect whole{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
  Rasterize(frame, target, std::span(&whole, 1));
}

void Rasterize(const DrawList& frame, Picture& target, std::span<const Rect> areas) {
  std::map<std::pair<const Texture*, int>, Picture> textures;
  const glm::ivec2 highest(target.Width() - 1, target.Height() - 1);
  for (const Rect& area : areas) {
    // The pixels whose centres lie inside.
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(area.Min())), glm::ivec2(0), highest + 1);
    // An area from 0.4 to 2.6 gives pixels 0 to 2. One wholly right of a picture 100 wide gives
    // low 100 and high 99, and is skipped.
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(area.Max())) - 1, glm::ivec2(-1), highest);
    if (glm::any(glm::greaterThan(low, high))) continue;
    const Color32 background = Color32::From(frame.background);
    // Overwrites instead of blending, so where areas overlap the pixels are drawn anew and not
    // blended twice.
    for (int y = low.y; y <= high.y; ++y) std::fill_n(&target.At(low.x, y), high.x - low.x + 1, background);

    // Batches carry only a count, so this pointer runs on from one to the next and starts over for
    // each area. Counts must be multiples of three, or later batches would read shifted corners.
    const DrawList::Corner* corner = frame.corners.data();
    for (const DrawList::Batch& batch : frame.batches) {
      Picture* texture = batch.texture ? &textures[{batch.texture.get(), batch.halvings}] : nullptr;
      // An empty picture marks a new entry; later batches and areas reuse the unpacked one.
      if (texture && texture->IsEmpty()) *texture = batch.texture->ForDrawing(batch.halvings);
      for (const auto* end = corner + batch.count; corner < end; corner += 3) {
        FillTriangle({corner[0], corner[1], corner[2]}, texture, target, low, high);
      }
    }
  }
}

}  // namespace engine
