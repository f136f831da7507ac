#include "ui_anim/layout/auto_fix_grid.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UIOverride::LayoutGroup {

using engine::Along;
using engine::Axis;

engine::SizeWish AutoFixGridLayoutGroup::Wish(Axis axis) {
  const float size = axis == along_ ? Calculate().length : Along(GetNode().Size(), axis);
  return {size, size, size};
}

// Either pass places the children on both axes.
void AutoFixGridLayoutGroup::Arrange(Axis) {
  for (const auto& [child, corner] : Calculate().corners) {
    Place(*child, Axis::Horizontal, corner.x, child->Size().x);
    Place(*child, Axis::Vertical, corner.y, child->Size().y);
  }
}

AutoFixGridLayoutGroup::Plan AutoFixGridLayoutGroup::Calculate() const {
  const Axis across = along_ == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
  std::vector<float> ends(LaneCount(across), LeadingPadding(along_));
  Plan plan;
  for (engine::Node* child : LaidOutChildren()) {
    const std::size_t lane = NextLane(ends);
    engine::Vec2 corner(ends[lane]);
    Along(corner, across) =
        LeadingPadding(across) + static_cast<float>(lane) * (LaneBreadth() + Along(Spacing, across));
    plan.corners.emplace_back(child, corner);
    ends[lane] += Along(child->Size(), along_) + Along(Spacing, along_);
  }
  for (const float end : ends) plan.length = std::max(plan.length, std::abs(end));
  plan.length += along_ == Axis::Horizontal ? Padding().right : Padding().bottom;
  return plan;
}

int AutoFixGridLayoutGroup::LaneCount(Axis across) const {
  constexpr int MostLanes = 4096;  // Lanes without breadth would go on for ever.
  const auto breadthOf = [&](int lanes) {
    return static_cast<float>(lanes) * LaneBreadth() + static_cast<float>(lanes - 1) * Along(Spacing, across);
  };
  int lanes = 1;
  while (lanes < MostLanes && breadthOf(lanes + 1) <= Room(across)) ++lanes;
  return lanes;
}

std::size_t AutoFixGridLayoutGroup::NextLane(const std::vector<float>& ends) const {
  const auto rounded = [](float end) -> std::int64_t { return engine::TruncateToInt(std::nearbyint(end)); };
  std::int64_t sum = 0;
  for (const float end : ends) sum += rounded(end);
  const auto shortest = std::ranges::min_element(ends, {}, rounded);
  const auto lag = static_cast<float>(sum / std::ssize(ends) - rounded(*shortest));
  return lag > MeanError ? shortest - ends.begin() : 0;
}

}  // namespace Corvane::UIOverride::LayoutGroup
