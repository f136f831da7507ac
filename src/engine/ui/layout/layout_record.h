#pragma once

#include <array>
#include <optional>

#include "engine/ui/layout/layout.h"

namespace engine {

class LayoutElement;
class LayoutGroup;
class SizeFitter;

// What the layout system keeps on a node, so that a pass over a long list looks nothing up and asks nothing twice.
// For the layout folder only.
struct LayoutRecord {
  static LayoutRecord& Of(Node& node);

  // The running ones, which enter and remove themselves.
  Ref<LayoutElement> element;
  Ref<LayoutGroup> group;
  Ref<SizeFitter> fitter;

  std::array<std::optional<SizeWish>, 2> wishes;
  float widthOfHeightWish = 0;
  std::array<bool, 2> needsArranging{};
  bool queued = false;
};

}  // namespace engine
