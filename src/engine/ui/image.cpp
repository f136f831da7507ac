/*
 * Builds the meshes of sprites and raw textures as lists of coloured, textured triangles. An Image
 * lays down one quad or up to nine slices and then, if partly filled, clips those triangles
 * against half-planes, so filling works the same for both. A RawImage cuts its quad wherever its
 * UV rectangle crosses a whole number. Setters only mark the mesh dirty, and also the layout where
 * the wished size may change.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The smaller ratio decides the scale, and the pivot shares out what is left over. A 100 by 50
// sprite in a 200 by 200 rectangle becomes 200 by 100, and a pivot of 0.5 leaves 50 below and
// above it. The size must not be zero, which BuildMesh sees to.
Rect FitInside(const Rect& rect, Vec2 size, Vec2 pivot) {
  const Vec2 fitted = size * std::min(rect.width / size.x, rect.height / size.y);
  const Vec2 corner = rect.Min() + (rect.Size() - fitted) * pivot;
  return Rect::FromCorners(corner, corner + fitted);
}

void AddSlices(Mesh& mesh, const Rect& rect, const Sprite& sprite, Color color) {
  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  const Vec2 room = rect.Size() / glm::max(sprite.border.Total(), 1e-3F);
  // Borders that total 40 across in a rectangle 20 wide give 0.5, which then applies to the height
  // too. Borders that fit give 1 and are never enlarged.
  const float shrink = std::min({1.0F, room.x, room.y});
  const Vec2 near(sprite.border.left, sprite.border.bottom), far(sprite.border.right, sprite.border.top);
  const Rect uv = sprite.Uv();
  const Vec2 uvPerUnit = uv.Size() / sprite.Size();
  const std::array lines{rect.Min(), rect.Min() + near * shrink, rect.Max() - far * shrink, rect.Max()};
  // The UV borders are not shrunk: a narrow border still shows all of its part of the sprite, only
  // smaller.
  const std::array uvLines{uv.Min(), uv.Min() + near * uvPerUnit, uv.Max() - far * uvPerUnit, uv.Max()};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
      };
      // A side without a border makes two of its lines coincide, and the cells between them are
      // left out.
      if (!cell(lines).IsEmpty()) mesh.AddQuad(cell(lines), color, cell(uvLines));
    }
  }
}

// The convex pieces of `rect` that a fill shows.
std::vector<std::vector<HalfPlane>> FilledPieces(const Rect& rect, Image::Fill fill, bool reversed, float amount) {
  // A piece is the overlap of its half-planes, each of which keeps the side its normal points to.
  // For a horizontal fill of 0.25 over x from 0 to 200 the normal is (-1, 0) and the offset -50,
  // which keeps x up to 50.
  const float sign = reversed ? -1 : 1;
  if (fill != Image::Fill::Radial) {
    const Vec2 towardsStart = -sign * (fill == Image::Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1));
    const Vec2 front = Lerp(rect.Min(), rect.Max(), reversed ? 1 - amount : amount);
    return {{{towardsStart, glm::dot(towardsStart, front)}}};
  }
  // The side of the hand at `turns` on which it has already been (1) or has yet to go (-1).
  const auto hand = [&](float turns, float side) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vec2 normal = side * Vec2(-sign * std::cos(angle), std::sin(angle));
    return HalfPlane{normal, glm::dot(normal, rect.Center())};
  };
  // Up to half a turn, one wedge between the start and the hand is convex. Beyond that it is not,
  // so the first half goes in whole and a second wedge covers the rest: 0.75 gives the right half
  // plus the lower left quarter.
  if (amount <= 0.5F) return {{hand(0, -1), hand(amount, 1)}};
  return {{hand(0, -1)}, {hand(0, 1), hand(amount, 1)}};
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkMeshDirty();
  MarkLayoutDirty(GetNode());
}

void Image::SetKeepsAspect(bool keeps) {
  keepsAspect_ = keeps;
  MarkMeshDirty();
}

void Image::SetFill(Fill fill, bool reversed) {
  fill_ = fill;
  fillReversed_ = reversed;
  MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0F, 1.0F);
  if (std::exchange(fillAmount_, amount) != amount) MarkMeshDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  GetNode().SetAnchors(GetNode().AnchorMin(), GetNode().AnchorMin());
  GetNode().SetSize(sprite_->Size());
}

SizeWish Image::Wish(Axis axis) {
  // The border alone decides this, so a bordered sprite wishes nothing even while keepsAspect_
  // stops it from being sliced.
  if (!sprite_ || sprite_->border != Edges()) return {};
  const float size = Along(sprite_->Size(), axis);
  return {.min = size, .preferred = size, .flexible = 0};
}

void Image::OnEnable() {
  Graphic::OnEnable();
  MarkLayoutDirty(GetNode());
}

void Image::OnDisable() {
  Graphic::OnDisable();
  MarkLayoutDirty(GetNode());
}

void Image::BuildMesh(Mesh& mesh) {
  Rect rect = GetNode().LocalRect();
  // Leaves the mesh empty, and also keeps the divisions by the sprite's size further down from
  // meeting a zero.
  if (rect.IsEmpty() || (sprite_ && sprite_->rect.IsEmpty())) return;
  if (sprite_ && keepsAspect_) rect = FitInside(rect, sprite_->Size(), GetNode().Pivot());

  if (sprite_) mesh.texture = sprite_->texture;
  if (IsSliced()) {
    AddSlices(mesh, rect, *sprite_, GetColor());
  } else {
    mesh.AddQuad(rect, GetColor(), sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1});
  }
  if (fill_ != Fill::None && fillAmount_ < 1) ApplyFill(mesh, rect);
}

void Image::ApplyFill(Mesh& mesh, const Rect& rect) const {
  // The vertices are taken out before the amount is tested, so that a fill of 0 leaves nothing to
  // draw.
  const std::vector<Vertex> whole = std::exchange(mesh.vertices, {});
  if (fillAmount_ <= 0) return;
  for (const auto& piece : FilledPieces(rect, fill_, fillReversed_, fillAmount_)) {
    // Three vertices in a row make one triangle; the clipped ones are appended to the emptied
    // mesh.
    for (std::size_t i = 0; i < whole.size(); i += 3) {
      ClipTriangle(std::span(whole).subspan(i).first<3>(), piece, mesh.vertices);
    }
  }
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  MarkMeshDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (std::exchange(uv_, uv) != uv) MarkMeshDirty();
}

// One quad for each repeat, since the renderer cannot wrap a texture.
void RawImage::BuildMesh(Mesh& mesh) {
  constexpr float MostTiles = 16384;
  const Rect rect = GetNode().LocalRect();
  const Vec2 first = glm::floor(uv_.Min()), tiles = glm::ceil(uv_.Max()) - first;
  mesh.texture = texture_;
  // Written as a negation so that a NaN in the UV rectangle also ends up here, with a single quad
  // instead of the loops.
  if (!texture_ || uv_.IsEmpty() || !(tiles.x * tiles.y <= MostTiles)) return mesh.AddQuad(rect, GetColor(), uv_);

  const auto place = [&](Vec2 uv) { return rect.Min() + (uv - uv_.Min()) / uv_.Size() * rect.Size(); };
  for (int row = 0; row < TruncateToInt(tiles.y); ++row) {
    for (int column = 0; column < TruncateToInt(tiles.x); ++column) {
      const Vec2 tile = first + Vec2(column, row);
      // A UV range of 0.5 to 2.25 is cut into 0.5 to 1, 1 to 2 and 2 to 2.25. Less their tiles'
      // corners, these sample 0.5 to 1, 0 to 1 and 0 to 0.25.
      const Rect part = uv_.Intersection(Rect::FromCorners(tile, tile + 1.0F));
      mesh.AddQuad(Rect::FromCorners(place(part.Min()), place(part.Max())), GetColor(),
                   Rect::FromCorners(part.Min() - tile, part.Max() - tile));
    }
  }
}

}  // namespace engine
