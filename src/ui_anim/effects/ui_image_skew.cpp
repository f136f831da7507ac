#include "ui_anim/effects/ui_image_skew.h"

namespace Corvane::UIOverride::Image {
namespace {

using engine::Vec2;
using engine::Vertex;
using Index = glm::ivec2;  // Column and row.

// The grid's vertices, of which those from `first` to `last` are drawn.
struct Grid {
  Vertex& At(Index index) { return vertices[static_cast<std::size_t>(index.x) * count.y + index.y]; }

  Index count;
  Index first{0};
  Index last = count - 1;
  std::vector<Vertex> vertices{};
};

// Ends the grid at the first line that reaches the fill's edge, and pulls that line back onto the edge.
void Cut(Grid& grid, int axis, bool reversed, float amount) {
  const int lastLine = grid.count[axis] - 1, step = reversed ? -1 : 1, start = reversed ? lastLine : 0;
  const float pitch = 1 / static_cast<float>(lastLine), edge = reversed ? 1 - amount : amount;
  const auto place = [pitch](int line) { return static_cast<float>(line) * pitch; };

  int line = start;
  while (reversed ? place(line) >= edge : place(line) < edge) {
    line += step;
    if (line < 0 || line > lastLine) return;
  }
  (reversed ? grid.first : grid.last)[axis] = line;
  if (line == start) return;

  const float share = std::abs(edge - place(line - step)) / pitch;
  for (int across = 0; across < grid.count[1 - axis]; ++across) {
    const auto on = [&](int each) { return axis == 0 ? Index(each, across) : Index(across, each); };
    Vertex& cut = grid.At(on(line));
    cut.position = engine::Lerp(grid.At(on(line - step)).position, cut.position, share);
    cut.uv[axis] = edge;
  }
}

}  // namespace

void UIImageSkew::BuildMesh(engine::Mesh& mesh) {
  if (!HasGrid()) return Image::BuildMesh(mesh);

  Grid grid{.count = {WidthCount, HeightCount}};
  const engine::Color color = engine::Color32::From(GetColor()).ToColor();
  for (int i = 0; i < std::ssize(AllPoint); ++i) {
    grid.vertices.push_back({{AllPoint[i], 0}, color, Vec2(i / HeightCount, i % HeightCount) / Vec2(grid.last)});
  }
  if (GetFill() == Fill::Horizontal || GetFill() == Fill::Vertical) {
    Cut(grid, GetFill() == Fill::Horizontal ? 0 : 1, IsFillReversed(), FillAmount());
  }

  if (GetSprite()) mesh.texture = GetSprite()->texture;
  for (int x = grid.first.x; x < grid.last.x; ++x) {
    for (int y = grid.first.y; y < grid.last.y; ++y) {
      const Vertex &a = grid.At({x, y}), &b = grid.At({x, y + 1}), &c = grid.At({x + 1, y}),
                   &d = grid.At({x + 1, y + 1});
      mesh.vertices.insert(mesh.vertices.end(), {a, b, d, d, c, a});
    }
  }
}

bool UIImageSkew::HasGrid() const {
  return WidthCount > 1 && HeightCount > 1 && std::int64_t{WidthCount} * HeightCount == std::ssize(AllPoint);
}

}  // namespace Corvane::UIOverride::Image
