#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace engine {

// Places the children of its node, one axis at a time. Inactive and ignored children are left alone.
class LayoutGroup : public Component, public LayoutSource {
 public:
  // Whether a group on the node's parent decides the node's size.
  static bool IsSizedByGroup(const Node& node);

  Edges Padding() const { return padding_; }
  void SetPadding(Edges padding) { Change(padding_, padding); }

  // The passes, which the engine runs by itself whenever they are due: measure and arrange widths, then heights.
  void Measure(Axis axis);
  virtual void Arrange(Axis axis) = 0;

 protected:
  // False for a group that only moves its children.
  virtual bool SizesChildren() const { return true; }

  std::vector<Node*> LaidOutChildren() const;
  // The padding at the left or at the top.
  float LeadingPadding(Axis axis) const { return axis == Axis::Horizontal ? padding_.left : padding_.top; }
  // The node's size less the padding.
  float Room(Axis axis) const { return Along(GetNode().Size() - padding_.Total(), axis); }
  // How much of the spare room comes before what is aligned, from 0 to 1.
  static float LeadingShare(Align align, Axis axis);
  // Anchors a child at the upper left and puts its edge `offset` to the right of, or below, that corner.
  static void Place(Node& child, Axis axis, float offset, float size);

  template <class T>
  void Change(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) MarkLayoutDirty(GetNode());
  }

 private:
  void OnEnable() final;
  void OnDisable() final;
  void OnRectChanged() final { MarkLayoutDirty(GetNode()); }
  void OnChildrenChanged() final { MarkLayoutDirty(GetNode()); }
  void OnChildResized() final { MarkLayoutDirty(GetNode()); }
  void OnParentChanged() final { MarkLayoutDirty(GetNode()); }

  Edges padding_;
};

}  // namespace engine
