#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace engine {

// Looks straight along z at the world, centred on its node, without perspective. It shows the canvases that name it;
// graphics outside any canvas are shown by the main camera and by every camera that has a target.
class Camera : public Component {
 public:
  // The running cameras, oldest first.
  static const std::vector<Ref<Camera>>& All();
  // The oldest one that draws to the screen, or null.
  static Camera* Main();

  Vec2 PixelSize() const;
  float PixelsPerUnit() const { return PixelSize().y / viewHeight; }
  Mat4 WorldToScreenMatrix() const;

  float viewHeight = 10;  // In world units.
  std::shared_ptr<RenderTarget> target;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// With a null camera, as under an overlay canvas, world units are screen pixels.
Vec2 WorldToScreen(const Camera* camera, Vec3 world);
Vec3 ScreenToWorld(const Camera* camera, Vec2 screen);
Vec2 ScreenToLocal(const Node& node, const Camera* camera, Vec2 screen);

}  // namespace engine
