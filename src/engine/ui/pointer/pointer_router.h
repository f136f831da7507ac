#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Turns the raw input of the mouse and of each finger into pointer events on nodes. The first canvas starts it.
class PointerRouter {
 public:
  // How far a pressed pointer may stray, in screen pixels, and still be a click.
  static constexpr float DragThreshold = 10;

  PointerRouter();
  static PointerRouter& Instance();

  bool IsHovered(const Node& node) const;
  // Whether a pointer that went down on the node is still over it, or is dragging it.
  bool IsPressed(const Node& node) const;

  // Fires with the graphic's node (null over nothing) at every press, before any handler hears of it.
  Event<Node*> OnPress;

 private:
  using Kind = PointerEvent::Kind;

  struct Pointer {
    bool Hovers(const Node& node) const;

    PointerEvent event;
    std::vector<Ref<Node>> hovered;  // From the hit node upwards.
    Ref<Node> pressHit, pressed, clickable, dragged;
    Vec2 lastDragPosition{};
    bool present = false;
    bool down = false;
    bool dragging = false;
  };

  void Route(const PointerInput& input);
  void Route(const WheelInput& input);
  void RefreshHover();
  void Press(Pointer& pointer);
  static void Locate(Pointer& pointer);
  static void Move(Pointer& pointer);
  static void Release(Pointer& pointer, bool mayClick);
  static Node* Nearest(Node* from, PointerEvent event, std::initializer_list<Kind> kinds);
  static void Send(const Ref<Node>& node, PointerEvent event, Kind kind);

  std::map<int, Pointer> pointers_;
  std::uint64_t seenRevision_ = 0;
};

}  // namespace engine
