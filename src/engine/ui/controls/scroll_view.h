#pragma once

#include <array>
#include <optional>

#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_motion.h"

namespace engine {

// Moves a content node behind a window, by drag, wheel, scroll bar or code. The window is the content's parent: this
// node or one below it, normally with a Mask and a graphic to catch the pointer. While the content fits, drags and the
// wheel climb on to whatever is above.
class ScrollView : public Component, public PointerHandler {
 public:
  enum class Direction { Vertical, Horizontal, Both };

  // Takes over the content's anchors and pivot: at the window's upper left, stretched across the direction.
  void SetContent(Node& content, Direction direction = Direction::Vertical);
  Node* Content() const { return content_.Get(); }
  // The bar is hidden while the content fits.
  void SetScrollBar(ScrollBar& bar, Axis axis = Axis::Vertical);

  // From 0 at the left or the bottom to 1; 0 while the content fits. Changing it stops any movement.
  float Position(Axis axis = Axis::Vertical) const;
  void SetPosition(float position, Axis axis = Axis::Vertical);
  // Scrolls just far enough to show a node of the content.
  void Reveal(const Node& node);
  bool IsMoving() const { return motion_[0].IsMoving() || motion_[1].IsMoving(); }
  // Both positions, at the end of a frame in which the content moved or its room to move changed.
  Event<Vec2> OnScrolled;

  bool elastic = true;  // Gives way at its ends and springs back.

  bool Takes(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;
  bool AtRest() const override;

  void FollowLayout();
  void FollowBar(Axis axis) { SetPosition(bars_[static_cast<int>(axis)]->Value(), axis); }
  void FollowHorizontalBar() { FollowBar(Axis::Horizontal); }
  void FollowVerticalBar() { FollowBar(Axis::Vertical); }
  void FollowPointer(const PointerEvent& event, Axis axis);

  Node* Window() const { return content_ ? content_->Parent() : nullptr; }
  bool Scrolls(Axis axis) const;
  float Range(Axis axis) const;
  float Offset(Axis axis) const;
  void SetOffset(Axis axis, float offset);
  void JumpTo(Axis axis, float offset);
  ScrollMotion& Motion(Axis axis);

  Ref<Node> content_;
  Direction direction_ = Direction::Vertical;
  std::array<Ref<ScrollBar>, 2> bars_;
  std::array<ScrollMotion, 2> motion_;
  std::optional<int> draggedBy_;
  Vec2 reportedOffset_{}, reportedRange_{};
};

}  // namespace engine
