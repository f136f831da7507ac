#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace Corvane::UIOverride::Image {

// An image that is drawn over a free grid of points instead of its rectangle, so that it can be skewed or bent. It
// shows its sprite's whole texture. Call MarkMeshDirty after changing the grid; with less than two points either way,
// or the wrong number of them, it is an ordinary image.
class UIImageSkew : public engine::Image {
 public:
  int WidthCount = 0;
  int HeightCount = 0;
  std::vector<engine::Vec2> AllPoint;  // In local coordinates, column by column, each from the bottom.

  bool StaysInRect() const override { return !HasGrid(); }

 protected:
  void BuildMesh(engine::Mesh& mesh) override;

 private:
  bool HasGrid() const;
};

}  // namespace Corvane::UIOverride::Image
