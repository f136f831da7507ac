#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Gives every child a cell of the same size, row by row from the upper left.
class GridLayout : public LayoutGroup {
 public:
  // With a set number of columns, a cell width of 0 shares the grid's width out among them.
  void SetCellSize(Vec2 size) { Change(cellSize_, size); }
  void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
  // 0, the default, is as many as fit.
  void SetColumns(int columns) { Change(columns_, columns); }
  // Of the block of cells as a whole.
  void SetAlign(Align align) { Change(align_, align); }

  SizeWish Wish(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnsFor(int cells) const;
  float CellSize(Axis axis) const;
  float Span(int cells, float cellSize, Axis axis) const;

  Vec2 cellSize_{100};
  Vec2 spacing_{};
  int columns_ = 0;
  Align align_ = Align::TopLeft;
};

}  // namespace engine
