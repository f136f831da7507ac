/*
 * Fits a root canvas to the pixels of its screen or camera, and finds the canvas and camera that a
 * node belongs to. Fit runs on enabling, on a resize, after a change of camera or reference size
 * and late in the frame, and does nothing on an inner canvas. AtRest repeats its arithmetic
 * without writing, so the two must change together.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {
namespace {

constexpr float RestingDistance = 1e-3F;  // In world units: what the matrices' rounding may move a fitted canvas.

}  // namespace

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* above = &node; above; above = above->Parent()) {
    // No early exit: the outermost canvas overwrites the inner ones.
    if (Canvas* canvas = above->Get<Canvas>()) root = canvas;
  }
  return root;
}

Camera* Canvas::CameraOf(const Node& node) {
  const Canvas* root = RootOf(node);
  return root ? root->GetCamera() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  Fit();
}

void Canvas::SetReferenceSize(Vec2 size) {
  referenceSize_ = glm::max(size, 1.0F);
  Graphic::MarkAllMeshesDirty();
  Fit();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = referenceSize_ ? PixelSize() / *referenceSize_ : Vec2(1);
  // The smaller ratio lets the whole reference size fit: 1000 by 500 on 3000 by 1000 pixels gives
  // min(3, 2) = 2, and Fit makes the node 1500 by 500 units.
  return std::min(ratio.x, ratio.y);
}

void Canvas::SetSortOrder(std::optional<int> order) {
  if (std::exchange(sortOrder_, order) != order) Redraw();
}

void Canvas::OnCreate() {
  Screen::Instance().OnResized.Subscribe(*this, &Canvas::Fit);
  PointerRouter::Instance();  // From now on there is something to point at.
}

void Canvas::OnEnable() {
  Visual::OnEnable();
  Fit();
}

bool Canvas::AtRest() const {
  if (!IsRunning() || !IsRoot()) return true;
  // Fitting again would change nothing: nothing moved the canvas, and neither the screen nor the camera changed.
  const Node& node = GetNode();
  const float scale = ScaleFactor();
  const Vec3 fitted = Vec3(camera_ ? scale / camera_->PixelsPerUnit() : scale);
  return node.Size() == PixelSize() / scale && node.LocalScale() == fitted &&
         glm::all(glm::epsilonEqual(node.WorldPosition(), ScreenToWorld(camera_.Get(), PixelSize() * node.Pivot()),
                                    RestingDistance));
}

void Canvas::Fit() {
  if (!IsRunning() || !IsRoot()) return;
  Node& node = GetNode();
  const float scale = ScaleFactor();
  node.SetSize(PixelSize() / scale);
  node.SetLocalScale(Vec3(camera_ ? scale / camera_->PixelsPerUnit() : scale));
  node.SetWorldPosition(ScreenToWorld(camera_.Get(), PixelSize() * node.Pivot()));
}

// At least one pixel each way, so the scale that Fit divides by stays above 0.
Vec2 Canvas::PixelSize() const { return glm::max(camera_ ? camera_->PixelSize() : Screen::Instance().Size(), 1.0F); }

}  // namespace engine
