/*
 * Times two ways of loading game data: turning one JSON table into keyed rows, and loading all
 * asset bundles from a fresh start. The table benchmark writes its own bundle and starts the shell
 * on it before timing, so the loop holds just the load and one lookup. The bundle benchmark builds
 * a new shell in each pass, so starting and ending the shell are part of its time.
 */
#include <benchmark/benchmark.h>

#include "data/loading/ab_loader.h"
#include "data/tables/describe_row.h"
#include "data/tables/json_to_datas.h"
#include "engine/assets/archive.h"
#include "engine/core/time.h"
#include "engine/disk/files.h"
#include "engine/scene/node.h"
#include "sim/records/rows.h"
#include "support/shell.h"

namespace {

using namespace engine;

// The shipped events, repeated under new ids.
std::string EventTable(std::int64_t rows) {
  using Corvane::Json::Value;
  const Value shipped = Value::Parse(ReadFile(test::SourceDir() / "content/bundles/config/Event.json").value());
  Corvane::Json::Writer writer;
  writer.BeginArray();
  // With three shipped rows, row 4 would copy row 4 % 3 = 1 under the id "event_4". The new ids
  // keep the repeated rows apart in a table keyed by ID.
  for (std::int64_t i = 0; i < rows; ++i) {
    writer.BeginObject().Key("ID").String(fmt::format("event_{}", i));
    for (const auto& [name, value] : shipped.AsArray()[i % shipped.AsArray().size()].AsObject()) {
      if (name != "ID" && name != "hidden") writer.Key(name).Tree(value);
    }
    writer.EndObject();
  }
  return writer.EndArray().Text();
}

// From JSON text to a keyed table.
void BM_TableLoad(benchmark::State& state) {
  // The folder and JsonName here must together match the bundle's entry "Tables/Event", and
  // ScriptName the type registered below.
  const std::string config = R"({"JsonUseResource": true, "JsonResourceDir": "Tables",
      "JsonConfigs": [{"ScriptName": "EventStruct", "JsonName": "Event", "Key": "ID"}]})";
  // Declared before the shell, so it is destroyed after it.
  const test::TempDir assets;
  if (!ReplaceFile(assets.Path() / "resources.bundle",
                   Archive::Pack({{"CorvaneConfigData", AssetKind::Text, {config}},
                                  {"Tables/Event", AssetKind::Text, {EventTable(state.range(0))}}}))) {
    return state.SkipWithError("cannot write the table");
  }
  test::Shell shell;
  shell.options.assetsDir = assets.Path();
  shell.Restart();
  JsonToDatas::Types().Add<EventStruct>();
  JsonToDatas::Instance();  // Unpacks the text, which the resources then keep.
  // Each pass makes a fresh JsonToDatas and not the shared instance, so no table loaded by an
  // earlier pass is found in it.
  for (auto _ : state) {
    if (!JsonToDatas().GetData<EventStruct>("event_0")) return state.SkipWithError("the table did not load");
  }
}
BENCHMARK(BM_TableLoad)->Arg(10000)->Unit(benchmark::kMillisecond);

// From an empty data folder to all bundles loaded: the work, and the frames that it is spread over.
void BM_FirstStartBundles(benchmark::State& state) {
  for (auto _ : state) {
    bool loaded = false;
    test::Shell shell;
    ABLoader::Instance().RunningComp = Node::Create().Add<Component>();
    ABLoader::Instance().LoadAllAssetBundlAsync("1", [&](float, bool success) { loaded = success; });
    if (!shell.StepUntil([&] { return loaded; })) return state.SkipWithError("the bundles did not load");
    // Overwritten by each pass, so the report shows the last one's figure, not a mean.
    state.counters["frames"] = static_cast<double>(Time::Frame());
  }
}
// Wall time, so that waiting between frames counts as well as the main thread's CPU time.
BENCHMARK(BM_FirstStartBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
