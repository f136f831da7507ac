#include "engine/graphics/draw_list.h"

namespace engine {

void DrawList::Clear() {
  corners.clear();
  batches.clear();
}

void DrawList::Add(std::span<const Vertex> triangles, const std::shared_ptr<Texture>& texture, int halvings,
                   Color tint) {
  if (triangles.empty()) return;
  if (batches.empty() || batches.back().texture != texture || batches.back().halvings != halvings) {
    batches.push_back({texture, halvings});
  }
  batches.back().count += static_cast<int>(triangles.size());
  for (const Vertex& vertex : triangles) {
    const Color color = vertex.color * tint;
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    corners.push_back(
        {vertex.position, Color32::From((color * alpha).WithAlpha(alpha)), glm::clamp(vertex.uv, 0.0F, 1.0F)});
  }
}

}  // namespace engine
