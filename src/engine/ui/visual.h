#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic;
struct DrawList;

// A component that drawing and ray casts take notice of.
class Visual : public Component {
 public:
  enum class Role { Graphic, Canvas, AlphaGroup, Mask, LongList };

  explicit Visual(Role role) : role_(role) {}
  Role GetRole() const { return role_; }
  Visual* AsVisual() final { return this; }

 protected:
  // Both ask for a redraw; an override calls them too.
  void OnEnable() override;
  void OnDisable() override;
  // For setters: has the next frame drawn if this can be seen in it.
  void Redraw() const;

 private:
  Role role_;
};

// The graphics under a screen point that catch the pointer, topmost first. Masks and alpha groups are honoured; being
// transparent does not let the pointer through.
std::vector<Graphic*> RayCast(Vec2 screenPoint);

// Brings the mesh of every graphic in view up to date and, given a list, appends its triangles there. `offScreen` is a
// camera with a target, or null for the screen.
void DrawScene(const Camera* offScreen, DrawList* list);

// Has the pictures of the images that the screen would show now unpacked on threads of their own (Texture::Prepare).
void PrepareTexturesInView();

}  // namespace engine
