#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"

namespace engine {

// One finished frame: triangles in pixels, already cut to their masks and to the screen, in drawing order.
struct DrawList {
  struct Corner {
    Vec2 position{};  // From the lower-left corner.
    Color32 color;    // Multiplied by its alpha.
    Vec2 uv{};
    bool operator==(const Corner&) const = default;
  };

  // The next `count` corners, which share a texture.
  struct Batch {
    std::shared_ptr<Texture> texture;
    int halvings = 0;  // How often to halve the texture first: drawn much smaller than it is, it would shimmer.
    int count = 0;
  };

  void Clear();
  void Add(std::span<const Vertex> triangles, const std::shared_ptr<Texture>& texture, int halvings, Color tint);
  // Which batches a later one hides entirely: a batch that is one upright rectangle, at full alpha, of a colour or of
  // a picture that `opaque` knows to be opaque hides every batch before it that lies inside it. A page that covers the
  // screen so spares drawing the pages under it.
  std::vector<bool> HiddenBatches(const std::function<bool(const Batch&)>& opaque) const;
  // The upright rectangle that six corners fill at full alpha, as two triangles that tile it; none when they do not.
  static std::optional<Rect> FilledRectangle(std::span<const Corner> corners);

  Color background;
  std::vector<Corner> corners;
  std::vector<Batch> batches;
};

// Draws a frame without a graphics card: for captures, which so look the same on every machine and need no window.
void Rasterize(const DrawList& frame, Picture& target);
// The same inside `areas` only (in pixels), leaving the rest of `target` as it was.
void Rasterize(const DrawList& frame, Picture& target, std::span<const Rect> areas);

}  // namespace engine
