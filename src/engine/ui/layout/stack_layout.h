#pragma once

#include <array>

#include "engine/ui/layout/layout_group.h"

namespace engine {

// How a row or a column sizes its children along one axis.
enum class ChildSize {
  Own,        // They keep the size that they have.
  Preferred,  // As they wish: flexible ones grow, and one with no wish at all keeps its size.
  Fill,       // All of them are flexible, except those that refuse.
};

// Lines its children up along one axis. Use it as RowLayout or ColumnLayout.
class StackLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  void SetAlign(Align align) { Change(align_, align); }
  void SetChildWidths(ChildSize sizing) { Change(sizing_[0], sizing); }
  void SetChildHeights(ChildSize sizing) { Change(sizing_[1], sizing); }

  SizeWish Wish(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  StackLayout(Axis direction, Align align, ChildSize widths)
      : direction_(direction), align_(align), sizing_{widths, ChildSize::Preferred} {}

 private:
  // A child with its wish as this stack reads it: no part is negative.
  struct Item {
    Node* node;
    SizeWish wish;
  };

  std::vector<Item> Items(Axis axis) const;
  SizeWish ReadWish(Node& child, Axis axis) const;
  SizeWish Total(const std::vector<Item>& items, Axis axis) const;
  void ArrangeInLine(const std::vector<Item>& items) const;
  void ArrangeAcross(const std::vector<Item>& items, Axis axis) const;

  Axis direction_;
  Align align_;
  std::array<ChildSize, 2> sizing_;
  float spacing_ = 0;
};

// Left to right; each child at its preferred size, centred vertically.
class RowLayout : public StackLayout {
 public:
  RowLayout() : StackLayout(Axis::Horizontal, Align::Left, ChildSize::Preferred) {}
};

// Top to bottom; each child as wide as the column and as high as it prefers. One that is not stretched is centred.
class ColumnLayout : public StackLayout {
 public:
  ColumnLayout() : StackLayout(Axis::Vertical, Align::Top, ChildSize::Fill) {}
};

}  // namespace engine
