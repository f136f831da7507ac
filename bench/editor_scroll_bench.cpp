#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/graphics/screen.h"
#include "game/game.h"
#include "levels/browser/browser_panel.h"
#include "levels/editor/editor_panel.h"
#include "levels/full_level.h"
#include "screens/main/panel_navigation.h"
#include "screens/setup/set_panel.h"

namespace {

using namespace engine;

// One whole frame of the editor on a full level that is being scrolled down by a finger's flick, until the renderer
// has its triangles. At the end of the level it begins again from the top.
void BM_EditorScrollFrame(benchmark::State& state) {
  test::Shell shell;
  test::Player player(shell);
  player.UseConfig({{"SetPanelFreeButotnUnlock", "game_round>=0"}});  // Shows the way to the levels at once.
  player.Boot();
  test::Player::Save().SteamTipped = true;
  player.Enter();
  SimulatorUI& ui = test::Player::UI();
  CustomEventPanelUI& browser = *ui.navigation->SetPanel_CustomEventPanelUI;
  const bool isOpen = shell.StepUntil([&] {
    if (ui.setPanel->SetPanel_SelfSelectButton->IsInteractable()) ui.setPanel->SetPanel_SelfSelectButton->Press();
    return browser.IsRunning();
  });
  if (!isOpen) return state.SkipWithError("the browser did not open");
  browser.OpenEditor(test::FullLevel(), [] {});
  shell.StepSeconds(1);
  CustomEventEditorPanelUI& editor = *browser.CustomEventEditorPanelUI;
  if (editor.Pages.size() != 20U) return state.SkipWithError("the level did not open");

  constexpr float UnitsPerFrame = 40;
  const float step = UnitsPerFrame / editor.EditorCustomEventContent->Size().y;
  float position = 1;
  std::chrono::duration<double, std::micro> slowest{};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    position = position - step > 0 ? position - step : 1;
    editor.Scroll->SetPosition(position);
    shell.Step();
    benchmark::DoNotOptimize(&Screen::Instance().BuildFrame());
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin));
  }
  // The layout is placed anew twice a second, so the mean alone would hide a frame that stutters.
  state.counters["slowest_us"] = slowest.count();
  state.counters["height"] = editor.EditorCustomEventContent->Size().y;
}
BENCHMARK(BM_EditorScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
