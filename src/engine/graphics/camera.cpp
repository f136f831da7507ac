/*
 * Keeps the list of enabled cameras and converts between world units and pixels. OnEnable and
 * OnDisable maintain the list that All and Main read. WorldToScreenMatrix holds the one mapping,
 * and ScreenToWorld inverts it by way of WorldToScreen.
 */
#include "engine/graphics/camera.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

struct RunningCameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

const std::vector<Ref<Camera>>& Camera::All() { return Slot<RunningCameras>().all; }

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(All(), [](const Ref<Camera>& camera) { return !camera->target; });
  return found == All().end() ? nullptr : found->Get();
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->picture.Width(), target->picture.Height()) : Screen::Instance().Size();
}

Mat4 Camera::WorldToScreenMatrix() const {
  Mat4 matrix(PixelsPerUnit());
  // Puts the node at the middle of the picture. With 800x600 pixels, a view height of 10 and the
  // node at (2, 1), the scale is 60 and the offset (280, 240), so the node lands on (400, 300).
  matrix[3] = glm::vec4(PixelSize() / 2.0F - Vec2(GetNode().WorldPosition()) * PixelsPerUnit(), 0, 1);
  return matrix;
}

void Camera::OnEnable() {
  Screen::Instance();  // Drawing begins with the first thing that could be seen.
  Slot<RunningCameras>().all.emplace_back(this);
}

void Camera::OnDisable() { std::erase(Slot<RunningCameras>().all, Ref(this)); }

Vec2 WorldToScreen(const Camera* camera, Vec3 world) {
  return camera ? Vec2(camera->WorldToScreenMatrix() * glm::vec4(world, 1)) : Vec2(world);
}

Vec3 ScreenToWorld(const Camera* camera, Vec2 screen) {
  // The world origin's screen position is the matrix's offset; taking it off leaves only the scale
  // to divide by. Depth is lost, so z is 0.
  return {camera ? (screen - WorldToScreen(camera, Vec3(0))) / camera->PixelsPerUnit() : screen, 0};
}

Vec2 ScreenToLocal(const Node& node, const Camera* camera, Vec2 screen) {
  return node.ToLocal(ScreenToWorld(camera, screen));
}

}  // namespace engine
