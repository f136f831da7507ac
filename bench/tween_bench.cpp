#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "support/shell.h"
#include "ui_anim/tween/shortcuts.h"

namespace Corvane::Tween {
namespace {

// One whole frame with that many eased tweens, each moving a node.
void BM_Tweens(benchmark::State& state) {
  test::Shell shell;
  for (int i = 0; i < state.range(0); ++i) {
    Custom::TweenerTransformExtend::DoMoveLocal(engine::Node::Create(), {0, 0, 0}, {100, 50, 0}, 1)
        .SetEase(EaseType::InOutCubic)
        .SetLoop(-1, LoopType::PingPang);
  }
  shell.Step();
  for (auto _ : state) shell.Step();
}
BENCHMARK(BM_Tweens)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Tween
