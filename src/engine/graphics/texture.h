#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/graphics/picture.h"

namespace engine {

// A picture that can be drawn. The renderer takes its own copy when the texture is first drawn.
class Texture : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Picture;
  static std::shared_ptr<Texture> Decode(const PackedAsset& packed, AssetSource&);

  explicit Texture(Picture picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  const Picture& Pixels() const;
  // For changing the pixels inside `area`; the size must stay.
  Picture& Edit(const Rect& area);

 private:
  friend class Renderer;

  int width_;
  int height_;
  // A packed texture keeps its file's bytes, and gives up the far larger pixels once the renderer has them.
  std::string packed_;
  mutable Picture pixels_;
  mutable std::optional<Rect> edited_;
  mutable std::weak_ptr<void> uploaded_;
};

// A part of a texture with its size on the canvas and, for a nine-slice picture, the border that does not stretch.
class Sprite : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Picture;
  static std::shared_ptr<Sprite> Decode(const PackedAsset& packed, AssetSource& source);

  // The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1);

  Vec2 Size() const { return rect.Size() / pixelsPerUnit; }  // In canvas units.
  Rect Uv() const;

  std::shared_ptr<Texture> texture;
  Rect rect;  // In pixels.
  float pixelsPerUnit;
  Edges border;  // In canvas units.
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
