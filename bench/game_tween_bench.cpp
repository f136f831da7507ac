#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/shell.h"
#include "ui_anim/tween/game/tweener.h"

namespace {

// Long enough that none of them ends while it is measured.
constexpr float Forever = 1e6F;

// One whole frame with that many of the game's own tweens running, each with its update handler.
void BM_GameTweens(benchmark::State& state) {
  test::Shell shell;
  float sum = 0;
  for (int i = 0; i < state.range(0); ++i) {
    TweenerVector2::Do({0, 0}, {100, 50}, Forever, Tween::Ease::InOutCubic).ListenUpdate([&](TweenerVector2& tween) {
      sum += tween.Current().x;
    });
  }
  shell.Step();
  for (auto _ : state) shell.Step();
  if (!(sum > 0)) state.SkipWithError("the tweens did not move");
}
BENCHMARK(BM_GameTweens)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same frame, in which a tenth of the tweens is closed and as many are made anew, so that the queues of the
// manager are full every frame.
void BM_GameTweenTurnover(benchmark::State& state) {
  test::Shell shell;
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<std::shared_ptr<TweenerFloat>> tweens;
  for (std::size_t i = 0; i < count; ++i)
    tweens.push_back(TweenerFloat::Do(0, 1, Forever, Tween::Ease::Linear).Share());
  shell.Step();
  std::size_t next = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count / 10; ++i, next = (next + 1) % count) {
      tweens[next]->Close();
      tweens[next] = TweenerFloat::Do(0, 1, Forever, Tween::Ease::Linear).Share();
    }
    shell.Step();
  }
}
BENCHMARK(BM_GameTweenTurnover)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
