#pragma once

#include "engine/scene/node.h"

// Where an element lies on its root. Positions are canvas units from the root's centre; rates run from 0 to 1 across
// the root. The "centre" of an element is its pivot.
struct KUIRect {
  engine::Vec3 LeftUpPos{}, LeftDownPos{}, RightUpPos{}, RightDownPos{}, CenterPos{};
  engine::Vec2 LeftUpRate{}, LeftDownRate{}, RightUpRate{}, RightDownRate{}, CenterRate{};
};

// Lies on the root canvas, and gives the bound elements below it their common coordinates. These are centred on an
// overlay canvas, whose lower-left corner is the world's origin.
class KUIRoot : public engine::Component {
 public:
  engine::Vec2 GetSize() const { return GetNode().SizeDelta(); }
  // From root coordinates to the world.
  engine::Vec2 TranlateCanvasToScreenPos(engine::Vec2 canvasPos) const;
  // The element's own scale and rotation do not count.
  KUIRect GetTransfromRect(const engine::Node& element) const;

 private:
  float Scale() const { return GetNode().LocalScale().x; }
};
