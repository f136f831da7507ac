/*
 * Scrolls a content node behind its parent window, with the node's anchored position as the one
 * record of how far it has gone. Drags move the content at once through a ScrollMotion per axis,
 * the wheel leaves a glide there, and the late frame call advances both axes. Scroll bars and code
 * go through JumpTo, which stops the motion and stays within the range. Once the layout has
 * settled, FollowLayout brings the bars up to date and tells listeners what changed.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::array Axes{Axis::Horizontal, Axis::Vertical};
constexpr float UnitsPerNotch = 120;
constexpr float StretchShare = 0.3F;  // Of the window.
constexpr float Negligible = 0.01F;

// A growing offset moves the content to the left, or up.
constexpr Vec2 Forward{-1, 1};

}  // namespace

void ScrollView::SetContent(Node& content, Direction direction) {
  content_ = content;
  direction_ = direction;
  const Vec2 scrolls(direction != Direction::Vertical, direction != Direction::Horizontal);
  // Read before the anchors change, since the size depends on them. For Vertical, scrolls is (0,
  // 1): the width stretches with the window and the height stays as it was.
  const Vec2 size = content.Size();
  content.SetAnchors({0, scrolls.y}, {1 - scrolls.x, 1});
  content.SetPivot(ToPoint(Align::TopLeft));
  content.SetSizeDelta(size * scrolls);
  content.SetAnchoredPosition({});
}

void ScrollView::SetScrollBar(ScrollBar& bar, Axis axis) {
  Ref<ScrollBar>& slot = bars_[static_cast<int>(axis)];
  if (slot) slot->OnValueChanged.UnsubscribeAll(*this);
  slot = bar;
  bar.OnValueChanged.Wire(*this,
                          axis == Axis::Vertical ? &ScrollView::FollowVerticalBar : &ScrollView::FollowHorizontalBar);
}

// The vertical axis is turned round, as offsets grow downwards from the top: offset 100 of a range
// of 400 gives 0.75. The test for 0 keeps the division valid.
float ScrollView::Position(Axis axis) const {
  SettleLayout();
  if (Range(axis) == 0) return 0;
  const float share = std::clamp(Offset(axis) / Range(axis), 0.0F, 1.0F);
  return axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetPosition(float position, Axis axis) {
  // A position that only comes back from a listener must not cut the coasting short.
  constexpr float SamePosition = 1e-6F;
  // Negated so that a NaN position returns here too.
  if (!(std::abs(position - Position(axis)) > SamePosition)) return;
  JumpTo(axis, Range(axis) * (axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::Reveal(const Node& node) {
  SettleLayout();
  if (!Window()) return;
  const Rect window = Window()->LocalRect(), bounds = node.WorldBounds();
  const Vec2 min = Window()->ToLocal({bounds.Min(), 0}), max = Window()->ToLocal({bounds.Max(), 0});
  // Of a node too large for the window, the start is shown.
  const Vec2 toStart(min.x - window.x, window.Max().y - max.y), toEnd(max.x - window.Max().x, window.y - min.y);
  // In a window from 0 to 100, a node from -30 to -10 has toEnd 30 and toStart 110, so the offset
  // grows by 30. One from 110 to 130 gives -30, and one already in view gives 0.
  const Vec2 shift = glm::min(toStart, glm::max(toEnd, 0.0F));
  for (const Axis axis : Axes) {
    if (Scrolls(axis)) JumpTo(axis, Offset(axis) + Along(shift, axis));
  }
}

bool ScrollView::Takes(const PointerEvent& event) const {
  const bool sideways = Range(Axis::Horizontal) > 0, upright = Range(Axis::Vertical) > 0;
  switch (event.kind) {
    case PointerEvent::Kind::Grab:
    case PointerEvent::Kind::Wheel: return !draggedBy_ && (sideways || upright);
    case PointerEvent::Kind::BeginDrag:
      // An exact diagonal counts as upright.
      return !draggedBy_ && (std::abs(event.delta.x) > std::abs(event.delta.y) ? sideways : upright);
    case PointerEvent::Kind::Drag:
    case PointerEvent::Kind::EndDrag: return draggedBy_ == event.pointer;
    default: return false;
  }
}

void ScrollView::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::BeginDrag) draggedBy_ = event.pointer;
  if (event.kind == PointerEvent::Kind::EndDrag) draggedBy_.reset();
  for (const Axis axis : Axes) {
    if (Scrolls(axis)) FollowPointer(event, axis);
  }
}

void ScrollView::FollowPointer(const PointerEvent& event, Axis axis) {
  ScrollMotion& motion = Motion(axis);
  switch (event.kind) {
    case PointerEvent::Kind::BeginDrag: return motion.Hold();
    case PointerEvent::Kind::EndDrag: return motion.LetGo();
    case PointerEvent::Kind::Drag: {
      // Both points are taken in the window's own space, so the distance is in the units of the
      // offset, whatever the canvas scale.
      const Vec2 before = ScreenToLocal(*Window(), Canvas::CameraOf(GetNode()), event.position - event.delta);
      return SetOffset(axis, motion.Pull(Offset(axis), Along((event.LocalTo(*Window()) - before) * Forward, axis)));
    }
    case PointerEvent::Kind::Wheel: {
      // Most mice have one wheel, so it serves whichever way the view scrolls.
      const float sideways = event.wheel.x - (direction_ == Direction::Horizontal ? event.wheel.y : 0);
      return motion.Glide(UnitsPerNotch * (axis == Axis::Vertical ? -event.wheel.y : sideways));
    }
    // A Grab ends here, so pressing on coasting content halts it.
    default: return motion.Stop();
  }
}

void ScrollView::OnCreate() {
  OnDisable();  // The copy of a view that was moving stands still.
  OnLayoutSettled().Subscribe(*this, &ScrollView::FollowLayout);
}

void ScrollView::OnDisable() {
  draggedBy_.reset();
  // Motion() fills in range and stretch again before the next use.
  motion_ = {};
}

bool ScrollView::AtRest() const {
  // Pushed past an end, the content springs back.
  return std::ranges::none_of(Axes, [this](Axis axis) {
    const float offset = Offset(axis);
    return Scrolls(axis) && (motion_[static_cast<int>(axis)].IsMoving() || offset < 0 || offset > Range(axis));
  });
}

void ScrollView::OnLateFrame() {
  for (const Axis axis : Axes) {
    // A held axis gets its offset back unchanged, but the call still turns the frame's pull into
    // the speed that it coasts with after LetGo.
    if (Scrolls(axis)) SetOffset(axis, Motion(axis).Advance(Offset(axis), Time::UnscaledDelta()));
  }
}

void ScrollView::FollowLayout() {
  if (!IsRunning()) return;
  Vec2 offset{}, range{};
  for (const Axis axis : Axes) {
    if (!Scrolls(axis)) continue;
    Along(range, axis) = Range(axis);
    // Content that has shrunk is put back at once; only the player's pull springs.
    if (Range(axis) != Along(reportedRange_, axis) && !draggedBy_) {
      // With the range down from 400 to 250, an offset of 400 becomes 250. While the range stays
      // the same, an overshoot is left to the spring.
      SetOffset(axis, std::clamp(Offset(axis), 0.0F, Range(axis)));
    }
    Along(offset, axis) = Offset(axis);

    ScrollBar* bar = bars_[static_cast<int>(axis)].Get();
    if (!bar) continue;
    bar->GetNode().SetActive(Range(axis) > 0);
    // A window of 300 over content of 1200 gives 0.25.
    if (Range(axis) > 0) bar->SetShareInView(Along(Window()->Size(), axis) / Along(content_->Size(), axis));
    bar->SetValueWithoutNotice(Position(axis));
  }
  if (offset == reportedOffset_ && range == reportedRange_) return;
  // Stored only after the loop, which needs the old range, and before the event, so that a
  // listener that settles the layout again does not set off the same report.
  reportedOffset_ = offset;
  reportedRange_ = range;
  OnScrolled({Position(Axis::Horizontal), Position(Axis::Vertical)});
}

bool ScrollView::Scrolls(Axis axis) const {
  // Implies a window and content, so code behind this test may dereference both.
  return Window() && direction_ != (axis == Axis::Vertical ? Direction::Horizontal : Direction::Vertical);
}

float ScrollView::Range(Axis axis) const {
  // An excess within Negligible, as from rounding, counts as fitting, so callers can compare with
  // 0 exactly.
  const float excess = Scrolls(axis) ? Along(content_->Size() - Window()->Size(), axis) : 0;
  return excess > Negligible ? excess : 0;
}

float ScrollView::Offset(Axis axis) const { return Along(content_->AnchoredPosition() * Forward, axis); }

void ScrollView::SetOffset(Axis axis, float offset) {
  Vec2 position = content_->AnchoredPosition();
  Along(position, axis) = offset * Along(Forward, axis);
  content_->SetAnchoredPosition(position);
}

void ScrollView::JumpTo(Axis axis, float offset) {
  if (Range(axis) == 0) return;
  // Otherwise a glide or coasting would carry the content on from the new place. A drag stays held
  // and continues from there.
  Motion(axis).Stop();
  SetOffset(axis, std::clamp(offset, 0.0F, Range(axis)));
}

// Refreshed on each access, since sizes and `elastic` can change between frames. A window 300 long
// allows a stretch of 90.
ScrollMotion& ScrollView::Motion(Axis axis) {
  ScrollMotion& motion = motion_[static_cast<int>(axis)];
  motion.range = Range(axis);
  motion.stretch = elastic ? std::max(StretchShare * Along(Window()->Size(), axis), 0.0F) : 0;
  return motion;
}

}  // namespace engine
