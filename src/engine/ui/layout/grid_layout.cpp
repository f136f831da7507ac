/*
 * Measures and places equal cells in rows. The number of columns follows from the node's width
 * unless it is set, so the height wish and the vertical pass are right only once the width is
 * settled.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {
namespace {

// Rounds up: 7 cells in 3 columns need 6 / 3 + 1 = 3 rows.
int RowsFor(int cells, int columns) { return cells == 0 ? 0 : (cells - 1) / columns + 1; }

}  // namespace

SizeWish GridLayout::Wish(Axis axis) {
  const int cells = static_cast<int>(LaidOutChildren().size());
  const auto padded = [&](int count) {
    return Span(count, Along(cellSize_, axis), axis) + Along(Padding().Total(), axis);
  };
  // No minimum is given, so WishOf makes the preferred height the minimum as well.
  if (axis == Axis::Vertical) return {.preferred = padded(RowsFor(cells, ColumnsFor(cells)))};
  if (columns_ > 0) return {.min = padded(columns_)};
  return {.min = padded(1), .preferred = padded(cells)};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Node*> children = LaidOutChildren();
  const int cells = static_cast<int>(children.size());
  const int columns = ColumnsFor(cells);
  const bool across = axis == Axis::Horizontal;
  const float size = CellSize(axis);
  const float spare = Room(axis) - Span(across ? columns : RowsFor(cells, columns), size, axis);
  // A block too large for the room starts at the padding, whatever the alignment, and runs over
  // the far edge.
  const float start = LeadingPadding(axis) + std::max(spare, 0.0F) * LeadingShare(align_, axis);
  for (int i = 0; i < cells; ++i) {
    const auto lane = static_cast<float>(across ? i % columns : i / columns);
    Place(*children[i], axis, start + lane * (size + Along(spacing_, axis)), size);
  }
}

int GridLayout::ColumnsFor(int cells) const {
  if (columns_ > 0) return columns_;
  constexpr float Rounding = 0.01F;
  // The extra spacing makes up for the last cell having no gap after it: a room of 320 with cells
  // of 100 and gaps of 10 gives 330.01 / 110, so 3 columns. Rounding keeps a tiny float error from
  // losing one.
  const int fitting = TruncateToInt((Room(Axis::Horizontal) + spacing_.x + Rounding) / (cellSize_.x + spacing_.x));
  return std::max(std::min(fitting, cells), 1);
}

float GridLayout::CellSize(Axis axis) const {
  if (axis == Axis::Vertical || cellSize_.x > 0 || columns_ <= 0) return Along(cellSize_, axis);
  return std::max(Room(axis) - Span(columns_, 0, axis), 0.0F) / static_cast<float>(columns_);
}

float GridLayout::Span(int cells, float cellSize, Axis axis) const {
  return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + Along(spacing_, axis)) - Along(spacing_, axis);
}

}  // namespace engine
