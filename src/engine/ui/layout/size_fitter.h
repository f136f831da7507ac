#pragma once

#include <array>

#include "engine/ui/layout/layout.h"

namespace engine {

// Gives its node the size that the node prefers, growing about its pivot: the height only, unless told otherwise. It
// is for the top of a layout. Inside a group it gives way, and merely keeps the group from stretching the node.
class SizeFitter : public Component {
 public:
  bool Fits(Axis axis) const { return fits_[static_cast<int>(axis)]; }
  void SetFits(bool width, bool height);

  // One pass.
  void Fit(Axis axis);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { MarkLayoutDirty(GetNode()); }
  void OnParentChanged() override { MarkLayoutDirty(GetNode()); }

  std::array<bool, 2> fits_{false, true};
};

}  // namespace engine
