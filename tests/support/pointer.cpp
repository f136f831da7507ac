/*
 * Turns gestures aimed at a node or a screen point into input events and runs the engine so that
 * they arrive. Gestures on a node go through ExpectReachable, which settles the layout and casts a
 * ray at the node's centre, and then use the functions that take points, which check nothing.
 * Deliver is the common end of these paths: it queues one event and steps one frame, so whatever
 * was pushed before it arrives in that same frame.
 */
#include "support/pointer.h"

#include "engine/graphics/screen.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "support/shell.h"

namespace test {

using namespace engine;

namespace {

std::string PathOf(const Node& node) { return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name; }

// Takes the first graphic the ray cast returns. A centre outside the screen counts as no hit even
// if a graphic lies there, so a node scrolled or placed off screen is unreachable.
const Node* HitAtCenterOf(const Node& node) {
  const Vec2 point = CenterOf(node), screen = Screen::Instance().Size();
  const std::vector<Graphic*> hits = RayCast(point);
  return hits.empty() || !Rect::FromCorners({}, screen).Contains(point) ? nullptr : &hits.front()->GetNode();
}

// A false result has already been recorded as a test failure, so callers simply leave.
bool ExpectReachable(const Node& node) {
  SettleLayout();
  if (CanReach(node)) return true;
  const Node* hit = HitAtCenterOf(node);
  ADD_FAILURE() << "The pointer at the centre of " << PathOf(node) << " hits " << (hit ? PathOf(*hit) : "nothing");
  return false;
}

}  // namespace

void Deliver(InputEvent event) {
  Input::Instance().Push(std::move(event));
  Engine::Current().Step(FrameSeconds);
}

Vec2 CenterOf(const Node& node) { return Screen::AreaOf(node).Center(); }

bool CanReach(const Node& node) {
  const Node* hit = HitAtCenterOf(node);
  return hit && hit->IsWithin(node);
}

void Click(const Node& node) {
  if (ExpectReachable(node)) ClickAt(CenterOf(node));
}

void Hover(const Node& node) {
  if (ExpectReachable(node)) PointerMove(CenterOf(node));
}

void Drag(const Node& node, Vec2 by, int frames) {
  if (ExpectReachable(node)) DragBetween(CenterOf(node), CenterOf(node) + by, frames);
}

void Wheel(const Node& node, float notches) {
  if (!ExpectReachable(node)) return;
  // Pushed without a step, so the move and the wheel turn share one frame, with the pointer
  // already over the node when the wheel is handled.
  Input::Instance().Push(PointerInput{PointerInput::Kind::Move, CenterOf(node)});
  Deliver(WheelInput{{0, notches}});
}

void ScrollIntoView(const Node& node) {
  // Goes from the innermost scroll view outwards, so nested views are adjusted one after another
  // before the single frame below.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (auto* view = above->Get<ScrollView>()) view->Reveal(node);
  }
  Engine::Current().Step(FrameSeconds);
}

void Choose(Dropdown& dropdown, int index) {
  Click(dropdown);
  // If the click did not open the list, this returns from Choose alone; the calling test runs on
  // with the failure recorded.
  ASSERT_NE(dropdown.OpenList(), nullptr);
  const Node& item = dropdown.OpenList()->GetInChildren<ScrollView>()->Content()->Child(index);
  ScrollIntoView(item);
  Click(item);
}

// Both in one frame, so that the click also lands on something that is moving.
void ClickAt(Vec2 point) {
  Input::Instance().Push(PointerInput{PointerInput::Kind::Down, point});
  PointerUp(point);
}

void DragBetween(Vec2 from, Vec2 to, int frames) {
  PointerDown(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // With 10 frames the moves land at 0.1, 0.2 and so on up to 1.0 of the way, so the last one is
    // already at the release point. With 0 frames there is no move at all.
    PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  PointerUp(to);
}

void PointerDown(Vec2 point, int pointer) { Deliver(PointerInput{PointerInput::Kind::Down, point, pointer}); }

void PointerMove(Vec2 point, int pointer) { Deliver(PointerInput{PointerInput::Kind::Move, point, pointer}); }

void PointerUp(Vec2 point, int pointer) { Deliver(PointerInput{PointerInput::Kind::Up, point, pointer}); }

void PressKey(Key key) { Deliver(KeyInput{key}); }

}  // namespace test
