/*
 * Writes the size that a node prefers into its size delta. Enabling, disabling and new settings
 * only mark the layout dirty; the resizing itself happens in Fit, one axis per call.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_record.h"

namespace engine {

void SizeFitter::SetFits(bool width, bool height) {
  fits_ = {width, height};
  MarkLayoutDirty(GetNode());
}

void SizeFitter::Fit(Axis axis) {
  Node& node = GetNode();
  if (!IsRunning() || !Fits(axis) || LayoutGroup::IsSizedByGroup(node)) return;
  const float preferred = WishOf(node, axis).preferred;
  // A negative wish means no preference, and the node keeps its size.
  if (preferred < 0) return;

  // Through the delta, which leaves the other axis exactly as it is.
  const Vec2 span = node.Parent() ? node.Parent()->Size() * (node.AnchorMax() - node.AnchorMin()) : Vec2(0);
  Vec2 delta = node.SizeDelta();
  // With a parent 200 wide, anchors from 0 to 0.5 and a preferred width of 120, the anchors span
  // 100 and the delta becomes 20.
  Along(delta, axis) = preferred - Along(span, axis);
  node.SetSizeDelta(delta);
}

void SizeFitter::OnEnable() {
  LayoutRecord::Of(GetNode()).fitter = this;
  MarkLayoutDirty(GetNode());
}

void SizeFitter::OnDisable() {
  LayoutRecord::Of(GetNode()).fitter = nullptr;
  MarkLayoutDirty(GetNode());
}

}  // namespace engine
