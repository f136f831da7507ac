/*
 * Gives layout groups their common ground: choosing the children that take part, placing them, and
 * entering the group in its node's LayoutRecord while it is enabled.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_record.h"

namespace engine {
namespace {

bool TakesPart(const Node& child) {
  const LayoutRecord* record = child.layoutRecord.get();
  return child.IsActive() && !(record && record->element && record->element->IsIgnored());
}

}  // namespace

bool LayoutGroup::IsSizedByGroup(const Node& node) {
  const LayoutRecord* above = node.Parent() ? node.Parent()->layoutRecord.get() : nullptr;
  return above && above->group && above->group->SizesChildren() && TakesPart(node);
}

void LayoutGroup::Measure(Axis axis) {
  // WishOf would otherwise return the remembered wish.
  LayoutRecord::Of(GetNode()).wishes[static_cast<int>(axis)].reset();
  WishOf(GetNode(), axis);
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) { return !TakesPart(*child); });
  return children;
}

float LayoutGroup::LeadingShare(Align align, Axis axis) {
  // Points count y upwards while layout runs downwards, so the top's y of 1 becomes a share of 0.
  return axis == Axis::Horizontal ? ToPoint(align).x : 1 - ToPoint(align).y;
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size) {
  Vec2 newSize = child.Size(), position = child.AnchoredPosition();
  Along(newSize, axis) = size;
  // The position is that of the pivot: an offset of 10, a size of 20 and a pivot of 0.5 give 20
  // across, or -20 down.
  Along(position, axis) =
      axis == Axis::Horizontal ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
  const Vec2 corner = ToPoint(Align::TopLeft);
  child.SetAnchors(corner, corner);
  child.SetSizeDelta(newSize);
  child.SetAnchoredPosition(position);
}

void LayoutGroup::OnEnable() {
  LayoutRecord::Of(GetNode()).group = this;
  MarkLayoutDirty(GetNode());
}

void LayoutGroup::OnDisable() {
  // Must be cleared before the children are marked, or their marks would climb to this node
  // instead of queueing them.
  LayoutRecord::Of(GetNode()).group = nullptr;
  MarkLayoutDirty(GetNode());
  // Each child is now the top of its own layout.
  for (Node* child : GetNode().Children()) MarkLayoutDirty(*child);
}

}  // namespace engine
