/*
 * Converts the event's screen position with the camera of the canvas that the node belongs to.
 */
#include "engine/ui/pointer/pointer_event.h"

#include "engine/ui/canvas.h"

namespace engine {

Vec2 PointerEvent::LocalTo(const Node& node) const { return ScreenToLocal(node, Canvas::CameraOf(node), position); }

}  // namespace engine
