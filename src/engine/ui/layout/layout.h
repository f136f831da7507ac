#pragma once

#include "engine/scene/node.h"

// Automatic layout. Widths are settled for a whole tree before heights, so that a text can answer for its height
// knowing its width. It runs in Phase::Layout, and only where something was marked dirty.
namespace engine {

enum class Axis { Horizontal, Vertical };

// The room that something would like along one axis. A negative value is no opinion.
struct SizeWish {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  // Its share of the room left over.
};

// A component that has a say in the size of its node.
class LayoutSource {
 public:
  virtual SizeWish Wish(Axis axis) = 0;

 protected:
  ~LayoutSource() = default;
};

// Call it when the node's wishes have changed, or a source on it was enabled or disabled.
void MarkLayoutDirty(Node& node);
// Lays the node's subtree out at once.
void RebuildLayoutNow(Node& node);

}  // namespace engine
