#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"

namespace engine {

// What the mouse or one finger did to a node.
struct PointerEvent {
  enum class Kind {
    Enter,  // The pointer came over the node or anything below it. A finger enters when it lands.
    Exit,
    Grab,  // Just before Down, and routed on its own: lets a scroll view stop although a button takes the press.
    Down,
    Up,     // To the node that got Down, wherever the pointer is by then; early, when another node starts a drag.
    Click,  // Pressed and released over the same node, with no drag between.
    BeginDrag,
    Drag,  // To the node that got BeginDrag, as is EndDrag.
    EndDrag,
    Wheel,
  };

  // `position` in a node's own coordinates.
  Vec2 LocalTo(const Node& node) const;

  Kind kind = Kind::Enter;
  int pointer = MousePointer;
  Vec2 position{};  // Screen pixels, like the next two.
  Vec2 pressPosition{};
  Vec2 delta{};             // Since the previous Drag; the first one counts from the press.
  Vec2 wheel{};             // In notches; y is positive away from the player.
  Ref<Node> hit;            // The topmost graphic under the pointer now, if any.
  Vec3 hitWorldPosition{};  // Where it was hit; over nothing, as the press camera sees the pointer.
  Ref<Camera> hitCamera;    // Null under an overlay, like the next.
  Ref<Camera> pressCamera;
};

// A component that answers to the pointer. An event starts at the graphic that was hit and climbs to the nearest node
// with a running handler that takes it; every such handler on that node gets it. Only Enter and Exit go to all the
// nodes on the way up. Taking Down or Up claims both, and so does taking any of the three drag kinds.
class PointerHandler {
 public:
  // Decides by `event.kind`, and perhaps by the direction of a drag.
  virtual bool Takes(const PointerEvent& event) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
