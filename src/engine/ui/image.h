#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Shows a sprite in its node's rectangle: nine-sliced when the sprite has a border, else stretched. Without a sprite
// it is a rectangle of its colour.
class Image : public Graphic, public LayoutSource {
 public:
  // How a partly filled image grows. Radial turns about the centre, clockwise from the top.
  enum class Fill { None, Horizontal, Vertical, Radial };

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);

  bool IsSliced() const { return sprite_ && !keepsAspect_ && sprite_->border != Edges(); }

  // Fits the sprite into the rectangle undistorted, instead of stretching or slicing it.
  bool KeepsAspect() const { return keepsAspect_; }
  void SetKeepsAspect(bool keeps);

  // `reversed` fills from the right, from the top or counter-clockwise.
  void SetFill(Fill fill, bool reversed = false);
  Fill GetFill() const { return fill_; }
  bool IsFillReversed() const { return fillReversed_; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // Clamped to 0..1.

  // Gives the node the sprite's own size.
  void SetNativeSize();
  // Exactly the sprite's size. A sliced or plain-coloured image suits any size and wishes nothing.
  SizeWish Wish(Axis axis) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  void ApplyFill(Mesh& mesh, const Rect& rect) const;

  SpritePtr sprite_;
  Fill fill_ = Fill::None;
  float fillAmount_ = 1;
  bool fillReversed_ = false;
  bool keepsAspect_ = false;
};

// Shows any part of a texture; a UV rectangle that reaches past 0..1 repeats it.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect UvRect() const { return uv_; }
  void SetUvRect(const Rect& uv);

 private:
  void BuildMesh(Mesh& mesh) override;

  std::shared_ptr<Texture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
