/*
 * Keeps a record for each pointer of what it hovers, presses and drags, and turns raw input into
 * events from it. Input goes through Locate first, which finds the topmost graphic and sends Exit
 * and Enter, so that Press, Move and Release work with a current hit. Nearest chooses a receiver
 * by climbing from a node, and Send delivers to that node alone. Without input, hovering is looked
 * at again when the scene's revision has changed.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

PointerHandler* TakerOf(const PointerEvent& event, Component& component) {
  auto* handler = component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
  return handler && handler->Takes(event) ? handler : nullptr;
}

Node* TopmostAt(Vec2 screenPoint) {
  const std::vector<Graphic*> hits = RayCast(screenPoint);
  return hits.empty() ? nullptr : &hits.front()->GetNode();
}

}  // namespace

PointerRouter::PointerRouter() {
  Input::Instance().OnEvent.Subscribe([this](const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) Route(*pointer);
    if (const auto* wheel = std::get_if<WheelInput>(&event)) Route(*wheel);
  });
  Engine::Current().On(Phase::Input).Subscribe([this] { RefreshHover(); });
  // What lies under a pointer is looked for again in the frame after the scene changed.
  Engine::Current().AddRestCheck([this] {
    return seenRevision_ == Scene::Instance().Revision() ? std::numeric_limits<double>::infinity()
                                                         : -std::numeric_limits<double>::infinity();
  });
}

PointerRouter& PointerRouter::Instance() { return Slot<PointerRouter>(); }

bool PointerRouter::Pointer::Hovers(const Node& node) const {
  return std::ranges::find(hovered, &node, &Ref<Node>::Get) != hovered.end();
}

bool PointerRouter::IsHovered(const Node& node) const {
  // What a drag passes over is not being pointed at.
  return std::ranges::any_of(pointers_,
                             [&](const auto& entry) { return !entry.second.dragging && entry.second.Hovers(node); });
}

bool PointerRouter::IsPressed(const Node& node) const {
  return std::ranges::any_of(pointers_, [&](const auto& entry) {
    const Pointer& pointer = entry.second;
    // Once a drag has begun, hovering no longer matters: Move has cleared `pressed` unless the
    // dragged node is the pressed one.
    return pointer.pressed.Get() == &node && (pointer.dragging || pointer.Hovers(node));
  });
}

void PointerRouter::Route(const PointerInput& input) {
  const bool isFinger = input.pointer != MousePointer;
  const bool leaves = input.kind == PointerInput::Kind::Leave;
  Pointer& pointer = pointers_[input.pointer];
  pointer.event.pointer = input.pointer;
  pointer.present = !leaves;
  // A pointer that leaves keeps its last position, which the events sent from here on still carry.
  if (!leaves) pointer.event.position = input.position;
  Locate(pointer);

  switch (input.kind) {
    case PointerInput::Kind::Move: Move(pointer); break;
    case PointerInput::Kind::Down:
      Release(pointer, false);  // In case the last release was lost outside the window.
      Press(pointer);
      break;
    case PointerInput::Kind::Up: Release(pointer, true); break;
    case PointerInput::Kind::Leave:
      // A held mouse goes on dragging outside the window.
      if (isFinger) Release(pointer, false);
      break;
  }

  if (isFinger && !pointer.down) {
    // A lifted finger points at nothing. This Locate sends the remaining Exits, after any Up and
    // Click, and must run before the record is erased.
    pointer.present = false;
    Locate(pointer);
    pointers_.erase(input.pointer);
  }
}

void PointerRouter::Route(const WheelInput& input) {
  Pointer& mouse = pointers_[MousePointer];
  Locate(mouse);
  // A copy, so that the notches do not linger in the mouse's later events.
  PointerEvent event = mouse.event;
  event.wheel = input.notches;
  Send(Nearest(event.hit.Get(), event, {Kind::Wheel}), event, Kind::Wheel);
}

// Things move under a pointer that stands still.
void PointerRouter::RefreshHover() {
  const std::uint64_t revision = Scene::Instance().Revision();
  // The revision is stored before any handler runs, so a change that a handler makes to it is
  // noticed next time.
  if (std::exchange(seenRevision_, revision) == revision) return;
  for (auto& [id, pointer] : pointers_) Locate(pointer);
}

void PointerRouter::Locate(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  Node* hit = pointer.present ? TopmostAt(event.position) : nullptr;
  event.hit = hit;
  event.hitCamera = hit ? Canvas::CameraOf(*hit) : nullptr;
  event.hitWorldPosition = ScreenToWorld((hit ? event.hitCamera : event.pressCamera).Get(), event.position);

  std::vector<Ref<Node>> now;
  for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
  // Replaced before anything is sent, so a handler that asks IsHovered gets the new state.
  const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
  for (const Ref<Node>& node : before) {
    // Nodes in both lists hear nothing: going from one button to its sibling sends no event to
    // their common parent.
    if (std::ranges::find(now, node) == now.end()) Send(node, event, Kind::Exit);
  }
  for (const Ref<Node>& node : now) {
    if (std::ranges::find(before, node) == before.end()) Send(node, event, Kind::Enter);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.pressPosition = pointer.lastDragPosition = event.position;
  event.pressCamera = event.hitCamera;
  event.delta = {};
  pointer.down = true;
  pointer.pressHit = event.hit;
  OnPress(event.hit.Get());

  Send(Nearest(event.hit.Get(), event, {Kind::Grab}), event, Kind::Grab);
  // Remembered here and compared on release, since a click needs the same taker both times.
  pointer.clickable = Nearest(event.hit.Get(), event, {Kind::Click});
  // A node that takes only Up claims the press as well; Send then finds no taker for Down there,
  // and the event does not climb on.
  pointer.pressed = Nearest(event.hit.Get(), event, {Kind::Down, Kind::Up});
  Send(pointer.pressed, event, Kind::Down);
}

void PointerRouter::Move(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.down || event.position == pointer.lastDragPosition) return;
  // Until a drag begins this is the whole way from the press. Moves of 6 and then 5 pixels in one
  // direction make 11, which passes the threshold, and the first Drag carries all 11.
  event.delta = event.position - pointer.lastDragPosition;

  if (!pointer.dragging) {
    if (glm::length(event.delta) < DragThreshold) return;
    // Searched from the node that was pressed, not from what is under the pointer now. If nobody
    // takes the drag, the next move asks again with its new delta.
    pointer.dragged = Nearest(pointer.pressHit.Get(), event, {Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    if (!pointer.dragged) return;
    pointer.dragging = true;
    pointer.clickable = nullptr;
    // Another node loses its press to the drag. It gets its Up now, and clearing `pressed` keeps
    // Release from sending a second one.
    if (pointer.pressed != pointer.dragged) Send(std::exchange(pointer.pressed, nullptr), event, Kind::Up);
    Send(pointer.dragged, event, Kind::BeginDrag);
  }
  pointer.lastDragPosition = event.position;
  Send(pointer.dragged, event, Kind::Drag);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
  // Without a press there is nothing to end, so the call before each Press matters only if the
  // last release never came.
  if (!std::exchange(pointer.down, false)) return;
  const PointerEvent& event = pointer.event;
  const Ref<Node> clickable = std::exchange(pointer.clickable, nullptr);
  // Decided before Up is sent, because an Up handler may change what lies above the hit node.
  const bool clicks = mayClick && clickable && clickable.Get() == Nearest(event.hit.Get(), event, {Kind::Click});
  pointer.dragging = false;
  // The press is cleared before the handler runs, so IsPressed no longer counts this pointer
  // during Up.
  Send(std::exchange(pointer.pressed, nullptr), event, Kind::Up);
  if (clicks) Send(clickable, event, Kind::Click);
  Send(std::exchange(pointer.dragged, nullptr), event, Kind::EndDrag);
}

Node* PointerRouter::Nearest(Node* from, PointerEvent event, std::initializer_list<Kind> kinds) {
  for (Node* node = from; node; node = node->Parent()) {
    // All kinds are tried on a node before climbing: a near node that takes only Up beats a
    // farther one that takes Down.
    for (const Kind kind : kinds) {
      event.kind = kind;
      if (std::ranges::any_of(node->Components(), [&](const auto& each) { return TakerOf(event, *each); })) return node;
    }
  }
  return nullptr;
}

void PointerRouter::Send(const Ref<Node>& node, PointerEvent event, Kind kind) {
  event.kind = kind;
  // A handler may add components or destroy the node.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    // Each component is asked again just before delivery, so one that an earlier handler stopped
    // is passed over.
    if (PointerHandler* handler = TakerOf(event, *node->Components()[i])) Guarded([&] { handler->OnPointer(event); });
  }
}

}  // namespace engine
