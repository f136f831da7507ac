#include <benchmark/benchmark.h>

#include "framework/json/json.h"
#include "sim/life/event_draw.h"
#include "sim_support/sim.h"

namespace {

// Every second event is a candidate and every tenth has a rate formula; tendencies and play counts vary.
std::vector<EventStruct> TopEvents(int count) {
  std::vector<EventStruct> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({.ID = fmt::format("event_{}", i),
                    .TriggerParamData = i % 2 == 0 ? "[4]>0,[8]=0" : "[4]>0,[8]=201",
                    .TendencyParamData = i % 3 == 0 ? "[18]<1" : "",
                    .SelectRateParam = i % 10 == 0 ? "1+[SelectTagCount]/4" : "",
                    .Question = "1问",
                    .UpdateParamData = fmt::format("甲^^[4]+1;乙^[{}]=1^[5]+1", 300 + i % 7)});
  }
  return rows;
}

// One fresh draw among that many top events.
void BM_EventDraw(benchmark::State& state) {
  const std::vector<EventStruct> rows = TopEvents(static_cast<int>(state.range(0)));
  test::Shell shell;
  test::Sim sim(shell);
  sim.Start({.events = Corvane::Json::ToJson(rows)});
  sim.Game().InitGame();
  sim.Life().SetProperty(301, 1);
  for (int i = 0; const EventStruct& row : rows) sim.Save().EventPlayCounts[row.ID].Count = i++ % 5;

  for (auto _ : state) benchmark::DoNotOptimize(DrawEvent(sim.Game().Tables(), sim.Life(), sim.Save()));
}
BENCHMARK(BM_EventDraw)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
