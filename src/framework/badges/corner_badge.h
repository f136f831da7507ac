#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Corvane::RedPointer::UI {

// The little picture that a badge button puts at a corner, and its settings, which are read when it is created.
class CornerBadge {
 public:
  enum class RedPointerLocationType : int { 左上 = 0, 右上 = 1, 左下 = 2, 右下 = 3 };

  RedPointerLocationType LocationType = RedPointerLocationType::左上;
  engine::Vec2 RedPointerSize{};
  engine::Vec2 RedPointerPosOffset{};        // Of its centre, from the corner.
  engine::Ref<engine::Node> RedParentTrans;  // By default the component's own node.
  bool UseCanvasLayer = false;               // Draws it with the sort order below, not in its place in the tree.
  int CanvasLayerValue = 0;
  engine::SpritePtr TipImageSprite;

  engine::Image* RedPointerImage() const { return image_.Get(); }

 protected:
  // It begins hidden.
  void CreateImage(engine::Node& owner, const engine::SpritePtr& defaultSprite);
  void ShowImage(bool shown) const;

  // The node whose animated badge takes the place of every corner badge while it is on; null unless it is active.
  static engine::Node* FindSpotlitButton();

 private:
  engine::Ref<engine::Image> image_;
};

}  // namespace Corvane::RedPointer::UI
