#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "engine/text/text_layout.h"

namespace engine {

// The glyphs drawn so far, white with alpha, on one texture: the page. A full page is left to the meshes that use it,
// and goes with the last of them; so filling up never disturbs what is on the screen.
class GlyphAtlas {
 public:
  static GlyphAtlas& Instance();

  // Appends a quad for each of the layout's characters and gives the mesh the page. Drawn with `scale` pixels to the
  // unit and its origin on a pixel, every texel falls on one pixel.
  void AddQuads(const TextLayout& layout, Color color, float scale, Mesh& mesh);

 private:
  struct Entry {
    Rect pixels;  // From the pen's point on the baseline.
    Rect uv;
  };

  bool TryAddQuads(const TextLayout& layout, Color color, float scale, Mesh& mesh);
  // Null when the page has no room for it.
  const Entry* Find(const Glyph& glyph, float pixelSize, int shiftStep);
  std::optional<Entry> Pack(const GlyphBitmap& bitmap);
  void StartPage(int side);

  std::shared_ptr<Texture> page_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  // Glyphs stand side by side on shelves, from the bottom up.
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
