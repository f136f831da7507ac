#pragma once

#include <future>
#include <memory>
#include <optional>
#include <utility>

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

  // For renderers. A packed texture never changes; it may be drawn reduced, and unpacks itself again when asked.
  bool IsPacked() const { return !packed_.empty(); }
  // Halved `halvings` times if it is packed, with the colours multiplied by alpha so that filtering leaves no dark
  // fringes.
  Picture ForDrawing(int halvings) const;
  // Unpacks the pixels on a thread of their own, for a picture that is about to be drawn while the main thread has
  // other work: the window opening, say. The next ForDrawing takes them.
  void Prepare();
  const std::optional<Rect>& EditedArea() const { return edited_; }
  std::optional<Rect> TakeEditedArea() { return std::exchange(edited_, std::nullopt); }

 private:
  Picture OrBlank(std::optional<Picture> unpacked) const;
  std::optional<Picture> TakePrepared() const;

  int width_;
  int height_;
  std::string packed_;                                    // The file's bytes, far smaller than the pixels.
  mutable Picture pixels_;                                // Of a packed texture, only once somebody has read them.
  mutable std::future<std::optional<Picture>> prepared_;  // Reads packed_, which so stays until it is taken.
  std::optional<Rect> edited_;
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
