#pragma once

#include "engine/scene/node.h"

// The upright box around four nodes.
class UIBoundCheck : public engine::Component {
 public:
  engine::Ref<engine::Node> LeftUp, LeftDown, RightDown, RightUp;

  // Whether a world point lies inside; the edge is outside.
  bool Check(engine::Vec2 point) const {
    const engine::Vec2 a = LeftUp->WorldPosition(), b = LeftDown->WorldPosition();
    const engine::Vec2 c = RightDown->WorldPosition(), d = RightUp->WorldPosition();
    const engine::Vec2 min = glm::min(glm::min(a, b), glm::min(c, d)), max = glm::max(glm::max(a, b), glm::max(c, d));
    return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
  }
};
