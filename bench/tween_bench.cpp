#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/scene/node.h"
#include "support/shell.h"
#include "ui_anim/tween/shortcuts.h"

namespace Corvane::Tween {
namespace {

// One whole frame with that many eased tweens, each moving a node. Once all have started, a frame must not touch the
// heap: "allocations" counts what it does ask for, per frame.
void BM_Tweens(benchmark::State& state) {
  test::Shell shell;
  for (int i = 0; i < state.range(0); ++i) {
    Custom::TweenerTransformExtend::DoMoveLocal(engine::Node::Create(), {0, 0, 0}, {100, 50, 0}, 1)
        .SetEase(EaseType::InOutCubic)
        .SetLoop(-1, LoopType::PingPang);
  }
  shell.Step();
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) shell.Step();
  const auto allocations = static_cast<double>(bench::Allocations() - before);
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("a steady frame allocates");
}
BENCHMARK(BM_Tweens)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Tween
