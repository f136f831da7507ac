/*
 * Measures how long the layout takes to settle when one text changes at the end of a long chat.
 * The whole column is built and settled first, so the loop pays for the change alone.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;

Text& AddBubble(Node& chat) {
  Node& row = chat.AddChild();
  row.Add<RowLayout>();
  Node& bubble = row.AddChild();
  bubble.Add<ColumnLayout>().SetPadding(20);
  bubble.Add<LayoutElement>().SetMaxPreferred(Axis::Horizontal, 480);
  Text& text = bubble.AddChild().Add<Text>();
  text.SetText("今年的年终奖发了多少？隔壁家的孩子都买第二套房了。");
  return text;
}

// The newest bubble of a long chat changes its height.
void BM_ChatLayout(benchmark::State& state) {
  test::Shell shell;
  Node& chat = test::MakeCanvas().AddChild();
  chat.SetSize({720, 0});
  chat.Add<ColumnLayout>();
  chat.Add<SizeFitter>();
  // Starts at 1 because the newest bubble is added separately: 499 here and one below make 500.
  for (int i = 1; i < state.range(0); ++i) AddBubble(chat);
  Text& newest = AddBubble(chat);
  SettleLayout();

  std::string next = "嗯。";
  // The long and the short text change places in each pass, so SetText never gets the text already
  // shown.
  for (auto _ : state) {
    std::string shown = newest.GetText();
    newest.SetText(std::exchange(next, std::move(shown)));
    SettleLayout();
  }
}
BENCHMARK(BM_ChatLayout)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
