#pragma once

#include <vector>

#include "engine/ui/layout/layout_group.h"

namespace Corvane::UIOverride::LayoutGroup {

// Packs children of differing sizes into as many lanes as fit and keeps the lanes roughly even, as for a wall of tags.
// Children keep their sizes. Call engine::MarkLayoutDirty after changing a setting.
class AutoFixGridLayoutGroup : public engine::LayoutGroup {
 public:
  float MeanError = 20;  // How far a lane must lag behind the mean to get the next child; otherwise the first gets it.
  engine::Vec2 Spacing{};

  engine::SizeWish Wish(engine::Axis axis) override;
  void Arrange(engine::Axis axis) override;

 protected:
  explicit AutoFixGridLayoutGroup(engine::Axis along) : along_(along) {}
  virtual float LaneBreadth() const = 0;

 private:
  struct Plan {
    std::vector<std::pair<engine::Node*, engine::Vec2>> corners;  // Rightwards and downwards from the upper left.
    float length = 0;
  };

  bool SizesChildren() const override { return false; }
  Plan Calculate() const;
  int LaneCount(engine::Axis across) const;
  std::size_t NextLane(const std::vector<float>& ends) const;

  engine::Axis along_;
};

// Rows from the top, each growing to the right.
class AutoFixHeightGridLayoutGroup : public AutoFixGridLayoutGroup {
 public:
  AutoFixHeightGridLayoutGroup() : AutoFixGridLayoutGroup(engine::Axis::Horizontal) {}
  float FixHeight = 100;

 private:
  float LaneBreadth() const override { return FixHeight; }
};

// Columns from the left, each growing downwards.
class AutoFixWidthGridLayoutGroup : public AutoFixGridLayoutGroup {
 public:
  AutoFixWidthGridLayoutGroup() : AutoFixGridLayoutGroup(engine::Axis::Vertical) {}
  float FixWidth = 100;

 private:
  float LaneBreadth() const override { return FixWidth; }
};

}  // namespace Corvane::UIOverride::LayoutGroup
