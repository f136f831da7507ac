#pragma once

#include <optional>

#include "engine/ui/visual.h"

namespace engine {

// The surface on which UI is laid out. A root canvas places, sizes and scales its own node to cover the screen: in
// front of its camera or, with none, as an overlay whose world units are screen pixels. Overlays are drawn last.
// A canvas inside another only serves to give its subtree a sort order of its own, free of the masks above it.
class Canvas : public Visual {
 public:
  Canvas() : Visual(Role::Canvas) {}

  // The root canvas above or on a node, or null.
  static Canvas* RootOf(const Node& node);
  // The camera through which a node is seen; null under an overlay.
  static Camera* CameraOf(const Node& node);
  bool IsRoot() const { return RootOf(GetNode()) == this; }

  Camera* GetCamera() const { return camera_.Get(); }
  void SetCamera(Camera* camera);
  // Scales the canvas so that this size just fits; it is larger in the other direction. Without one a unit is a pixel.
  void SetReferenceSize(Vec2 size);
  // Screen pixels for each canvas unit, on a root canvas.
  float ScaleFactor() const;

  // Higher is drawn later. An inner canvas without one is drawn in its place in the tree.
  std::optional<int> SortOrder() const { return sortOrder_; }
  void SetSortOrder(std::optional<int> order);

 private:
  void OnEnable() override;
  void OnLateFrame() override { Fit(); }
  bool AtRest() const override;
  void OnCreate() override;
  void Fit();
  Vec2 PixelSize() const;

  Ref<Camera> camera_;
  std::optional<Vec2> referenceSize_;
  std::optional<int> sortOrder_;
};

}  // namespace engine
