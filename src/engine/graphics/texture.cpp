/*
 * Keeps a decoded texture as its packed bytes and unpacks them on demand, either here or ahead of
 * time on another thread. Pixels keeps what it unpacks, while ForDrawing hands its result over and
 * stores nothing. The first Edit drops the bytes, and from then on the pixels are the only source.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

std::shared_ptr<Texture> Texture::Decode(const PackedAsset& packed, AssetSource&) {
  // Only the size is read now: most pictures of a scene are not on its first screen.
  const std::optional<glm::ivec2> size = Picture::SizeOf(packed.bytes);
  if (!size) throw std::runtime_error("not a readable picture");
  auto texture = std::make_shared<Texture>(Picture());
  texture->width_ = size->x;
  texture->height_ = size->y;
  texture->packed_ = packed.bytes;
  return texture;
}

Texture::Texture(Picture picture) : width_(picture.Width()), height_(picture.Height()), pixels_(std::move(picture)) {}

const Picture& Texture::Pixels() const {
  if (pixels_.IsEmpty() && IsPacked()) pixels_ = OrBlank(prepared_.valid() ? TakePrepared() : Picture::Decode(packed_));
  return pixels_;
}

Picture Texture::ForDrawing(int halvings) const {
  // Without packed bytes `halvings` has no effect: the picture comes at full size.
  if (!IsPacked()) return pixels_.Premultiplied();
  if (prepared_.valid()) {
    const std::optional<Picture> unpacked = TakePrepared();
    return OrBlank(unpacked ? std::optional(unpacked->ForDrawing(halvings)) : std::nullopt);
  }
  return OrBlank(Picture::DecodeForDrawing(packed_, halvings));
}

void Texture::Prepare() {
  if (!IsPacked() || prepared_.valid() || !pixels_.IsEmpty()) return;
  // The thread reads `packed_` without a copy. `prepared_` is declared after it and so destroyed
  // first, and the destructor of an async future waits for the thread, so the bytes outlive the
  // reading.
  prepared_ = std::async(std::launch::async, [bytes = std::string_view(packed_)] { return Picture::Decode(bytes); });
}

std::optional<Picture> Texture::TakePrepared() const {
  // Moving out leaves `prepared_` invalid, so the result is taken once; get() waits if the thread
  // is still at work.
  std::future<std::optional<Picture>> prepared = std::move(prepared_);
  return prepared.get();
}

Picture Texture::OrBlank(std::optional<Picture> unpacked) const {
  if (unpacked) return std::move(*unpacked);
  LogError("图片已损坏：{}", name);
  // Keeps the size read from the header, so that sprite rectangles still fit.
  return Picture(width_, height_);
}

Picture& Texture::Edit(const Rect& area) {
  Pixels();  // Which also waits for a prepared unpacking, which reads the packed bytes.
  packed_.clear();
  // Grows to one rectangle around all edits until it is taken: (0, 0)–(10, 10) and (20, 5)–(30,
  // 15) give (0, 0)–(30, 15).
  edited_ =
      edited_ ? Rect::FromCorners(glm::min(edited_->Min(), area.Min()), glm::max(edited_->Max(), area.Max())) : area;
  Scene::Instance().RequestRedraw();
  return pixels_;
}

std::shared_ptr<Sprite> Sprite::Decode(const PackedAsset& packed, AssetSource& source) {
  // Written as a negation so that NaN is refused too.
  if (!(packed.pixelsPerUnit > 0)) throw std::runtime_error("a sprite needs a positive scale");
  auto sprite = std::make_shared<Sprite>(Texture::Decode(packed, source), packed.pixelsPerUnit);
  sprite->border = packed.border;
  return sprite;
}

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : texture(std::move(texture)), pixelsPerUnit(pixelsPerUnit) {
  if (!this->texture) throw std::invalid_argument("a sprite needs a texture");
  rect = Rect::FromCorners({0, 0}, this->texture->Size());
}

Rect Sprite::Uv() const {
  // The lower bound of 1 avoids dividing by zero for an empty texture.
  const Vec2 size = glm::max(texture->Size(), 1.0F);
  return Rect::FromCorners(rect.Min() / size, rect.Max() / size);
}

}  // namespace engine
