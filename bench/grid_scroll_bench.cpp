/*
 * Measures what a scrolling grid costs per frame, for a short and a very long list. The grid is
 * filled and moved to its middle before timing; each pass then shifts it by one row and steps the
 * shell once.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "widgets/lists/shop_window_solid_cell.h"

namespace {

using namespace engine;
using Grid = KControl_ShopWindow_SolidCell;

// Four cells with three gaps take 4 * 160 + 3 * 16 = 688 of the view's 720 units.
constexpr float CellSide = 160;
constexpr float CellGap = 16;

Grid& MakeGrid(Node& view, int elementCount) {
  view.SetSize({720, 1000});
  Node& cell = Node::Draft();
  cell.Add<Image>();
  auto& grid = view.Add<Grid>([&](Grid& made) {
    made.ViewPort = view;
    made.Content = view.AddChild();
    made.Content->Pin(Align::TopLeft);
    made.ElementStructs = {{.Width = CellSide, .Height = CellSide, .Template = cell, .Key = "cell"}};
  });
  grid.Init(4, CellGap, CellGap);

  std::vector<Grid::InitDataStruct> elements;
  for (int i = 0; i < elementCount; ++i) elements.push_back({"cell", std::to_string(i)});
  grid.AddElements(elements);
  return grid;
}

// A frame in which a list of that many elements scrolls by one row in its middle, down and up in turns.
void BM_GridScroll(benchmark::State& state) {
  test::Shell shell;
  const int elementCount = static_cast<int>(state.range(0));
  Grid& grid = MakeGrid(test::MakeCanvas().AddChild(), elementCount);
  const float middle = grid.GetElementPosY(elementCount / 2);
  grid.MoveContentTo(middle, 1, true);

  bool down = true;
  for (auto _ : state) {
    // One row is 160 + 16 = 176 units. Alternating between two positions makes each frame a real
    // move, and never reaches the list's end.
    grid.MoveContentTo(down ? middle + CellSide + CellGap : middle, 1, true);
    shell.Step();
    down = !down;
  }
  // Set beside the element count, this tells whether the nodes grow with the list.
  state.counters["nodes"] = grid.Content->ChildCount();
}
BENCHMARK(BM_GridScroll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
