/*
 * Gathers triangles in drawing order and finds the batches that later ones cover completely. Add
 * appends to one corner list, of which each batch owns a consecutive run known only by its count,
 * so the order and counts of both lists must agree. HiddenBatches rebuilds the runs and uses
 * FilledRectangle to find what can cover.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr int CornersOfARectangle = 6;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

}  // namespace

// Each triangle has three of the rectangle's corners, and the two lack opposite ones.
std::optional<Rect> DrawList::FilledRectangle(std::span<const Corner> corners) {
  if (corners.size() != CornersOfARectangle) return std::nullopt;
  Vec2 low = corners[0].position, high = low;
  for (const Corner& corner : corners) {
    if (corner.color.a != 255) return std::nullopt;
    low = glm::min(low, corner.position), high = glm::max(high, corner.position);
  }
  // Turns down empty areas, and NaN too, because every comparison with it is false.
  if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
  int lacking[2] = {};
  for (int triangle = 0; triangle < 2; ++triangle) {
    int seen = 0;  // A bit for each corner of the rectangle: 1 on the right, 2 at the top.
    for (int at = 3 * triangle; at < 3 * triangle + 3; ++at) {
      const Vec2 corner = corners[static_cast<std::size_t>(at)].position;
      if ((corner.x != low.x && corner.x != high.x) || (corner.y != low.y && corner.y != high.y)) return std::nullopt;
      seen |= 1 << ((corner.x == high.x ? 1 : 0) | (corner.y == high.y ? 2 : 0));
    }
    // Fewer than three bits means a repeated corner, a triangle without area.
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return std::nullopt;
    lacking[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
  }
  // Opposite corners differ in both bits: triangles lacking 1 and 2 give 1 ^ 2 = 3 and fill the
  // rectangle. Lacking 0 and 1 gives 1, and the triangles overlap and leave a gap.
  if ((lacking[0] ^ lacking[1]) != 3) return std::nullopt;
  return Rect::FromCorners(low, high);
}

void DrawList::Clear() {
  corners.clear();
  batches.clear();
}

void DrawList::Add(std::span<const Vertex> triangles, const std::shared_ptr<Texture>& texture, int halvings,
                   Color tint) {
  if (triangles.empty()) return;
  // Only the last batch may grow; joining an earlier one would change what is drawn over what.
  if (batches.empty() || batches.back().texture != texture || batches.back().halvings != halvings) {
    batches.push_back({texture, halvings});
  }
  batches.back().count += static_cast<int>(triangles.size());
  for (const Vertex& vertex : triangles) {
    const Color color = vertex.color * tint;
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    // Colour is stored multiplied by alpha: red 0.8 at alpha 0.5 becomes 0.4, with alpha still
    // 0.5.
    corners.push_back(
        {vertex.position, Color32::From((color * alpha).WithAlpha(alpha)), glm::clamp(vertex.uv, 0.0F, 1.0F)});
  }
}

std::vector<bool> DrawList::HiddenBatches(const std::function<bool(const Batch&)>& opaque) const {
  std::vector<bool> hidden(batches.size());
  std::vector<std::size_t> firsts(batches.size());
  // Counts of 6, 3 and 12 give starts 0, 6 and 9.
  for (std::size_t batch = 1; batch < batches.size(); ++batch)
    firsts[batch] = firsts[batch - 1] + static_cast<std::size_t>(batches[batch - 1].count);
  std::vector<Rect> covers;  // Of the batches after the one in hand.
  // Goes from the last batch to the first, so that covers holds only what is drawn later.
  for (std::size_t batch = batches.size(); batch-- > 0;) {
    const auto mine = std::span(corners).subspan(firsts[batch], static_cast<std::size_t>(batches[batch].count));
    if (mine.empty()) continue;
    Vec2 low = mine[0].position, high = low;
    for (const Corner& corner : mine) low = glm::min(low, corner.position), high = glm::max(high, corner.position);
    const Rect bounds = Rect::FromCorners(low, high);
    // One cover must contain the whole bounds; two that do so only together do not count.
    hidden[batch] = std::ranges::any_of(covers, [&](const Rect& cover) { return Inside(bounds, cover); });
    // A hidden batch adds no cover, as the one that hides it already reaches at least as far.
    if (hidden[batch]) continue;
    if (const std::optional<Rect> filled = FilledRectangle(mine); filled && opaque(batches[batch])) {
      covers.push_back(*filled);
    }
  }
  return hidden;
}

}  // namespace engine
