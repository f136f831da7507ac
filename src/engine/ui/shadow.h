#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Sets a graphic off from its background with copies of it in one colour: a drop shadow, an outline, or both.
class Shadow : public MeshEffect {
 public:
  struct Look {
    Color color = Color::Black().WithAlpha(0.5F);
    Vec2 offset{0, -2};
    float outline = 0;  // How far the copies spread all around the offset.
  };

  const Look& GetLook() const { return look_; }
  void SetLook(const Look& look);

  void ModifyMesh(Mesh& mesh) override;

 private:
  Look look_;
};

}  // namespace engine
