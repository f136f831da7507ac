#include <benchmark/benchmark.h>

#include "sim_support/headless_player.h"
#include "sim_support/sim.h"

namespace {

constexpr int RoundsOfAVisit = 9;
constexpr int LivesOfASeasonedSave = 100;

// One topic of the shipped content drawn, chosen, applied and recorded. Follow-ups need no draw, and are left out so
// that they do not flatter the figure.
void BM_RulesEvent(benchmark::State& state) {
  test::Shell shell;
  test::Sim sim(shell);
  sim.Start();
  DataController& game = sim.Game();
  test::HeadlessPlayer player(game, test::HeadlessPlayer::Manner::Random);
  for (int life = 0; life < LivesOfASeasonedSave; ++life) player.PlayLife();

  while (state.KeepRunningBatch(RoundsOfAVisit)) {
    state.PauseTiming();
    player.BeginLife();
    game.runningData->SetProperty(RunningData::TargetHPType, RunningData::Arrogance);  // Lets the family's topics in.
    state.ResumeTiming();
    for (int round = 0; round < RoundsOfAVisit; ++round) {
      const EventData* event = game.GetEvent(nullptr, false);
      if (!event) continue;
      player.PlayEvent(*event);
      game.FileData().PassEvent(event->EventStruct.ID);
      game.FileData().AddEventPlayCount(event->EventStruct.ID);
    }
  }
}
BENCHMARK(BM_RulesEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
