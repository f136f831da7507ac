// Opens one of the game's moving screens in a real window, by the same hand as the tests, and then leaves the window
// to run as the game's own would, so that scripts/measure_animation.sh can tell what share of the machine it takes.
//
//   teatable_animated_screens SCREEN     SCREEN is one of those in `Showings` below.
//
// It prints "ready" once the screen is up; from then on nothing but the screen's own movement asks for frames.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/graphics/frame_damage.h"
#include "engine/graphics/screen.h"
#include "engine/web/web_client.h"
#include "engine/window/window.h"
#include "game/game.h"
#include "game/life.h"
#include "levels/author.h"
#include "levels/browser/browser_panel.h"
#include "levels/full_level.h"
#include "screens/main/panel_navigation.h"
#include "screens/main/simulator_ui.h"
#include "screens/setup/set_panel.h"

namespace {

using namespace test;

// The first rows of the tables, which every build of the content has.
const NaturalGiftData& SomeTalent() { return Player::Controller().Tables().NaturalGiftDataDic.begin()->second; }

// Passes the frames on to the window, and tells on stdout how many it has been given and when, about once a second.
class CountingDisplay final : public engine::Display {
 public:
  explicit CountingDisplay(engine::Display& window) : window_(window) {}
  void Present(const engine::DrawList& frame) override {
    const engine::Vec2 screen = engine::Screen::Instance().Size();
    double changed = 0;
    for (const engine::Rect& area : engine::FrameDamage::Between(last_, frame, screen))
      changed += static_cast<double>(area.width) * area.height;
    window_.Present(frame);
    last_ = frame;
    ++frames_;
    const double screenArea = static_cast<double>(screen.x) * screen.y;
    layers_ += Covered(frame) / screenArea;
    changed_ += changed / screenArea;
    const auto now = std::chrono::steady_clock::now();
    if (now - told_ < std::chrono::seconds(1)) return;
    told_ = now;
    // In screens, on the average of the frames since the last line: what the frame covers, layer over layer, and how
    // much of the screen changed.
    const auto count = static_cast<double>(frames_ - toldFrames_);
    std::printf("frames %lld at %.3f s, layers %.1f, changed %.2f\n", frames_,
                std::chrono::duration<double>(now - start_).count(), layers_ / count, changed_ / count);
    std::fflush(stdout);
    toldFrames_ = frames_;
    layers_ = changed_ = 0;
  }
  void SetTextEntry(std::optional<engine::Rect> area) override { window_.SetTextEntry(area); }
  std::string Clipboard() const override { return window_.Clipboard(); }
  void SetClipboard(const std::string& text) override { window_.SetClipboard(text); }

 private:
  static double Covered(const engine::DrawList& frame) {
    double area = 0;
    for (std::size_t at = 0; at + 2 < frame.corners.size(); at += 3) {
      const engine::Vec2 a = frame.corners[at].position, b = frame.corners[at + 1].position,
                         c = frame.corners[at + 2].position;
      area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
    }
    return area;
  }

  engine::Display& window_;
  engine::DrawList last_;
  long long frames_ = 0, toldFrames_ = 0;
  double layers_ = 0, changed_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), told_;
};

void OpenEditor(Shell& shell) {
  Tap(*Player::UI().setPanel->SetPanel_SelfSelectButton);
  if (!shell.StepUntil([] { return !engine::WebClient::Instance().IsBusy(); }))
    std::fputs("the browser never loaded\n", stderr);
  Player::UI().navigation->SetPanel_CustomEventPanelUI->OpenEditor(FullLevel(), [] {});
  shell.Step(30);
}

struct Showing {
  std::string_view name;
  std::function<void(Shell&)> open;
  bool enters = true;  // Past the title.
  std::vector<std::pair<std::string, std::string>> config = {};
};

const Showing Showings[] = {
    {"title", [](Shell&) {}, false},  // The title at rest, but for its twinkling stars.
    {"store", [](Shell&) {}},         // The set panel, where nothing moves: what the machine takes at rest.
    {"editor", OpenEditor, true, {{"SetPanelFreeButotnUnlock", "game_round>=0"}}},  // On a full level, for the wheel.
    {"award", [](Shell&) { Player::UI().ShowGetAward("", "钻石X30", nullptr, true); }},
    {"talent", [](Shell&) { Player::UI().ShowSpecialnaturalGiftAward(SomeTalent(), false, {}, nullptr); }},
    {"ending",
     [](Shell&) {
       const auto& narrations = Player::Controller().Tables().NarrationDataDic;
       Player::UI().ShowSpecialResultAward(narrations.begin()->second, false, {}, nullptr);
     }},
    {"pass",
     [](Shell&) {
       const auto& events = Player::Controller().Tables().EventDataDic;
       Player::UI().ShowAllEventPassAward(events.begin()->second, false, {}, nullptr);
     }},
    {"chat", [](Shell&) { StartLife(); }},
    {"result",
     [](Shell&) {
       StartLife();
       PlayToResult();
       ClosePopUps();
     }},
    {"ad",
     [](Shell&) {
       Player::UI().LookAd(
           AdPosition::Replay, [](int) {}, true);
     }},
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  const Showing* shown = std::ranges::find(Showings, wanted, &Showing::name);
  if (shown == std::end(Showings)) {
    std::fprintf(stderr, "usage: %s SCREEN, where SCREEN is one of:", argv[0]);
    for (const Showing& each : Showings)
      std::fprintf(stderr, " %.*s", static_cast<int>(each.name.size()), each.name.data());
    std::fputc('\n', stderr);
    return 2;
  }
  Shell shell;
  shell.options.printLogFrom = engine::LogLevel::Error;
  shell.Restart();
  Player player(shell);
  if (!shown->config.empty()) player.UseConfig(shown->config);
  engine::Window window({.title = "茶几对面"});
  if (shown->enters) {
    player.Enter();
  } else {
    player.Boot();
  }
  shown->open(shell);
  std::puts("ready");
  std::fflush(stdout);
  engine::Screen& screen = engine::Screen::Instance();
  CountingDisplay counting(*screen.AttachedDisplay());
  screen.Attach(&counting);
  window.Run();
  screen.Attach(nullptr);
  return 0;
}
