/*
 * Turns the scene into draw lists and sends them to the attached display, to the pictures of
 * cameras with a target, or to a capture. Camera targets are redrawn in every Draw, the screen
 * itself only on request. Both reasons also enter the rest check, which keeps frames coming while
 * either holds.
 */
#include "engine/graphics/screen.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Screen::Screen() : frame_(std::make_shared<DrawList>()) {
  Engine::Current().On(Phase::Draw).Subscribe([this] { Draw(); });
  Engine::Current().AddRestCheck([this] {
    const bool drawsEachFrame =
        std::ranges::any_of(Camera::All(), [](const Ref<Camera>& camera) { return camera && camera->target; });
    const bool needed = drewLastFrame_ || drawsEachFrame || Scene::Instance().RedrawRequested();
    return needed ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  });
}

Screen& Screen::Instance() { return Slot<Screen>(); }

void Screen::Resize(int width, int height) {
  // A side of 0 becomes 1, and the upper bound keeps Capture from asking for a picture that would
  // raise.
  const Vec2 size = glm::clamp(glm::ivec2(width, height), 1, Picture::MaxSide);
  if (std::exchange(size_, size) == size) return;
  Graphic::MarkAllMeshesDirty();
  OnResized();
}

void Screen::Attach(Display* display) {
  display_ = display;
  // Gives the new display a frame even if nothing in the scene has changed.
  Scene::Instance().RequestRedraw();
}

Picture Screen::Capture() {
  Picture picture(static_cast<int>(size_.x), static_cast<int>(size_.y));
  Rasterize(BuildFrame(), picture);
  return picture;
}

Picture Screen::ReadPixels() { return activeTarget ? activeTarget->picture : Capture(); }

// Every call fills the same list, so a reference from an earlier call shows the newer frame.
const DrawList& Screen::BuildFrame() {
  frame_->background = background;
  DrawScene(nullptr, frame_.get());
  return *frame_;
}

Rect Screen::AreaOf(const Node& node) {
  const Camera* camera = Canvas::CameraOf(node);
  return camera ? TransformedBounds(camera->WorldToScreenMatrix(), node.WorldBounds()) : node.WorldBounds();
}

void Screen::Draw() {
  // Loops over a copy, so that the list of cameras may change during drawing.
  for (const Ref<Camera>& camera : std::vector(Camera::All())) {
    if (!camera || !camera->target) continue;
    DrawList list{.background = background};
    DrawScene(camera.Get(), &list);
    Rasterize(list, camera->target->picture);
  }

  // Taken before the screen is drawn, so that a request made by that drawing counts for the next
  // frame.
  drewLastFrame_ = Scene::Instance().TakeRedrawRequest();
  if (!drewLastFrame_) return;
  if (display_) {
    display_->Present(BuildFrame());
  } else {
    DrawScene(nullptr, nullptr);  // Components learn things from building their meshes, seen or not.
  }
}

}  // namespace engine
