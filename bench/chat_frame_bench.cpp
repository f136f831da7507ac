#include <benchmark/benchmark.h>

#include "engine/graphics/screen.h"
#include "game/life.h"
#include "screens/life/chat/talk_panel.h"

namespace {

using namespace engine;

// One whole frame of a life whose chat is being scrolled, with the choices up, until the renderer has its triangles.
// Without a display the step walks the scene as well, so a window has a little less to do than this.
void BM_ChatFrame(benchmark::State& state) {
  test::Shell shell;
  test::Player(shell).Enter();
  test::StartLife();
  test::AwaitChoices();
  TalkPanel& chat = *test::GamePanel().talkPanel;
  for (int line = chat.GamePanel_TalkPanel_Rect->ChildCount(); line < state.range(0); ++line) {
    chat.Say(line % 3, fmt::format("今年的年终奖发了多少？隔壁家的孩子都买第{}套房了。", line));
  }
  shell.StepSeconds(3);

  constexpr float UnitsPerFrame = 40;
  const float step = UnitsPerFrame / chat.GamePanel_TalkPanel_Rect->Size().y;
  float position = 0;
  for (auto _ : state) {
    position = position + step < 1 ? position + step : 0;
    chat.GamePanel_TalkPanel_ScrollRect->SetPosition(position);
    shell.Step();
    benchmark::DoNotOptimize(&Screen::Instance().BuildFrame());
  }
}
BENCHMARK(BM_ChatFrame)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
