#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

// Automatic layout. Widths are settled for a whole tree before heights, so that a text can answer for its height
// knowing its width. It runs in Phase::Layout, and only where something was marked dirty.
namespace engine {

enum class Axis { Horizontal, Vertical };

// The part of a vector that lies along an axis.
inline float& Along(Vec2& vector, Axis axis) { return vector[static_cast<int>(axis)]; }
inline float Along(const Vec2& vector, Axis axis) { return vector[static_cast<int>(axis)]; }

// The room that something would like along one axis. A negative value is no opinion.
struct SizeWish {
  float min = -1;  // Without one, a width gives way when room is short and a height does not.
  float preferred = -1;
  float flexible = -1;  // Its share of the room left over. Exactly 0 refuses to be stretched.

  bool operator==(const SizeWish&) const = default;
};

// A component that has a say in the size of its node.
class LayoutSource {
 public:
  virtual SizeWish Wish(Axis axis) = 0;

 protected:
  ~LayoutSource() = default;
};

// What the node as a whole wishes: its group's wish or, without a group, the largest of its other sources', and over
// that whatever its LayoutElement says. Remembered until the node is marked dirty or, for the height, its width
// changes.
SizeWish WishOf(Node& node, Axis axis);

// Call it when the node's wishes have changed, or a source on it was enabled or disabled.
void MarkLayoutDirty(Node& node);
// Does the waiting layout work now rather than at the end of the frame; free when there is none.
void SettleLayout();
// Marks the node dirty and settles.
void RebuildLayoutNow(Node& node);
// Fires in every frame, between layout and drawing.
Event<>& OnLayoutSettled();

}  // namespace engine
