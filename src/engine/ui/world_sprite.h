#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A sprite for a node outside any canvas: centred on the node at its own size, whatever the node's rectangle is.
class WorldSprite : public Graphic {
 public:
  static constexpr float SpriteUnitsPerWorldUnit = 100;

  WorldSprite() { catchesPointer = false; }

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    MarkMeshDirty();
  }

  bool StaysInRect() const override { return false; }

 private:
  void BuildMesh(Mesh& mesh) override {
    if (!sprite_) return;
    const Vec2 half = sprite_->Size() / (2 * SpriteUnitsPerWorldUnit);
    mesh.texture = sprite_->texture;
    mesh.AddQuad(Rect::FromCorners(-half, half), GetColor(), sprite_->Uv());
  }

  SpritePtr sprite_;
};

}  // namespace engine
