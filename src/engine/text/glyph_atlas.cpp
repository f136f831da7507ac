#include "engine/text/glyph_atlas.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr int LargestSide = 2048;  // Only for a text that does not fit on a usual page by itself.

constexpr float LargestPixelSize = 256;  // Larger glyphs are stretched.
constexpr float SizeSteps = 4;           // To the pixel; sizes closer than that share their glyphs.
// Letters set on whole pixels look unevenly spaced, so narrow glyphs come in several shifts within a pixel.
constexpr int ShiftSteps = 3;
constexpr float NarrowAdvance = 0.9F;
constexpr int Margin = 1;  // Clear texels around each glyph, for when it is drawn turned or scaled.

constexpr Color32 NoInk{255, 255, 255, 0};

// Room for some hundreds of glyphs. A page stays as long as any text uses it, so a larger one would mostly be dead.
int UsualSide(float scale) {
  constexpr float SmallWindow = 0.8F;
  return scale <= SmallWindow ? 512 : 1024;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() { return Slot<GlyphAtlas>(); }

void GlyphAtlas::AddQuads(const TextLayout& layout, Color color, float scale, Mesh& mesh) {
  if (!page_) StartPage(UsualSide(scale));
  const std::size_t before = mesh.vertices.size();
  mesh.vertices.reserve(before + layout.Characters().size() * Mesh::QuadVertices);
  for (int side = UsualSide(scale); !TryAddQuads(layout, color, scale, mesh) && side <= LargestSide; side *= 2) {
    mesh.vertices.resize(before);
    StartPage(side);
  }
  mesh.texture = page_;
}

// False when the page ran full; the glyphs from there on are left blank.
bool GlyphAtlas::TryAddQuads(const TextLayout& layout, Color color, float scale, Mesh& mesh) {
  // Rounding from the text's own start gives it the same shape wherever it stands.
  const Vec2 start{layout.Lines().front().area.x, layout.Lines().front().baseline};
  bool roomLeft = true;
  const auto addQuad = [&](const Character& character, const Glyph& glyph, Vec2 offset, float baseline) {
    const int steps = glyph.advance < NarrowAdvance ? ShiftSteps : 1;
    const Vec2 moved = offset * character.size;
    const float x = std::round((character.x + moved.x - start.x) * scale * steps) / steps;
    const Vec2 pen =
        glm::round(start * scale) + Vec2(std::floor(x), std::round((baseline + moved.y - start.y) * scale));
    const float pixelSize = character.size * scale;

    Entry entry;
    if (glyph.HasInk() && roomLeft) {
      const int shiftStep = std::clamp(TruncateToInt(std::round(glm::fract(x) * steps)), 0, steps - 1);
      const Entry* found = Find(glyph, std::clamp(pixelSize, 1.0F, LargestPixelSize), shiftStep);
      roomLeft = found != nullptr;
      if (found) entry = *found;
    }
    const float stretch = std::max(pixelSize / LargestPixelSize, 1.0F);
    Color tint = character.color ? character.color->ToColor() * Color::White().WithAlpha(color.a) : color;
    if (glyph.colored) tint = Color::White().WithAlpha(color.a);  // It keeps its own colours.
    mesh.AddQuad(
        Rect::FromCorners((pen + entry.pixels.Min() * stretch) / scale, (pen + entry.pixels.Max() * stretch) / scale),
        tint, entry.uv);
  };
  for (const TextLayout::Line& line : layout.Lines()) {
    for (const Character& character : layout.CharactersOf(line)) {
      addQuad(character, character.glyph, character.offset, line.baseline);
    }
  }
  for (const ExtraGlyph& extra : layout.Extras()) {
    const Character& character = layout.Characters()[extra.character];
    addQuad(character, extra.glyph, extra.offset, layout.LineAt(character.index).baseline);
  }
  return roomLeft;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Glyph& glyph, float pixelSize, int shiftStep) {
  const auto sizeStep = static_cast<std::uint64_t>(std::lround(pixelSize * SizeSteps));
  const std::uint64_t key = std::uint64_t{glyph.index} << 32 | std::uint64_t{glyph.face} << 16 | sizeStep << 3 |
                            static_cast<std::uint64_t>(shiftStep) << 1 | glyph.thickened;
  if (const auto known = entries_.find(key); known != entries_.end()) return &known->second;
  const std::optional<Entry> entry = Pack(Fonts::Instance().Rasterise(glyph, static_cast<float>(sizeStep) / SizeSteps,
                                                                      static_cast<float>(shiftStep) / ShiftSteps));
  return entry ? &(entries_[key] = *entry) : nullptr;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty() && bitmap.colors.empty()) return Entry{};
  const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * Margin;
  if (shelfX_ + size.x > page_->Width()) {
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  if (size.x > page_->Width() || shelfY_ + size.y > page_->Height()) return std::nullopt;

  const glm::ivec2 corner{shelfX_, shelfY_};
  shelfX_ += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  Picture& picture = page_->Edit(Rect::FromCorners(corner, corner + size));
  // Glyphs in colour share the page with the others: a texel is white but for them, and the quad's colour tints it.
  auto coverage = bitmap.coverage.begin();
  auto colors = bitmap.colors.begin();
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Color32& texel = picture.At(corner.x + Margin + x, corner.y + Margin + y);
      if (bitmap.colors.empty()) {
        texel.a = *coverage++;
      } else {
        texel = *colors++;
      }
    }
  }
  const glm::ivec2 offset = glm::ivec2(bitmap.left, bitmap.top - bitmap.height) - Margin;
  return Entry{Rect::FromCorners(offset, offset + size),
               Rect::FromCorners(Vec2(corner) / page_->Size(), Vec2(corner + size) / page_->Size())};
}

void GlyphAtlas::StartPage(int side) {
  page_ = std::make_shared<Texture>(Picture(side, side, NoInk));
  entries_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
