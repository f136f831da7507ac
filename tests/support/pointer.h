#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {
class Dropdown;
}

// The player's hand. Everything goes through Input::Push and steps the frames that deliver it. Points are screen
// pixels.
namespace test {

void Deliver(engine::InputEvent event);

engine::Vec2 CenterOf(const engine::Node& node);
// Whether the pointer at the node's centre hits the node or something below it.
bool CanReach(const engine::Node& node);

// These let the layout settle first, and fail the test, doing nothing, when the node cannot be reached.
void Click(const engine::Node& node);
void Hover(const engine::Node& node);
void Drag(const engine::Node& node, engine::Vec2 by, int frames = 10);
void Wheel(const engine::Node& node, float notches);  // Positive is away from the player, which scrolls up.
inline void Click(const engine::Component& component) { Click(component.GetNode()); }

// Scrolls every scroll view above the node just far enough to show it.
void ScrollIntoView(const engine::Node& node);
// Opens the drop-down and clicks one of its entries.
void Choose(engine::Dropdown& dropdown, int index);

void ClickAt(engine::Vec2 point);
// Lets go while still moving.
void DragBetween(engine::Vec2 from, engine::Vec2 to, int frames = 10);

// Single steps of the mouse or of a finger, one frame each.
void PointerDown(engine::Vec2 point, int pointer = engine::MousePointer);
void PointerMove(engine::Vec2 point, int pointer = engine::MousePointer);
void PointerUp(engine::Vec2 point, int pointer = engine::MousePointer);

void PressKey(engine::Key key);

}  // namespace test
