// Opens one of the game's moving screens in a real window, by the same hand as the tests, and then leaves the window
// to run as the game's own would, so that scripts/measure_animation.sh can tell what share of the machine it takes.
//
//   teatable_animated_screens SCREEN     SCREEN is one of those in `Showings` below.
//
// It prints "ready" once the screen is up; from then on nothing but the screen's own movement asks for frames.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/graphics/screen.h"
#include "engine/window/window.h"
#include "game/game.h"
#include "game/life.h"
#include "screens/main/simulator_ui.h"

namespace {

using namespace test;

// The first rows of the tables, which every build of the content has.
const NaturalGiftData& SomeTalent() { return Player::Controller().Tables().NaturalGiftDataDic.begin()->second; }

// Passes the frames on to the window, and tells on stdout how many it has been given and when, about once a second.
class CountingDisplay final : public engine::Display {
 public:
  explicit CountingDisplay(engine::Display& window) : window_(window) {}
  void Present(const engine::DrawList& frame) override {
    window_.Present(frame);
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    if (now - told_ < std::chrono::seconds(1)) return;
    told_ = now;
    std::printf("frames %lld at %.3f s\n", frames_, std::chrono::duration<double>(now - start_).count());
    std::fflush(stdout);
  }
  void SetTextEntry(std::optional<engine::Rect> area) override { window_.SetTextEntry(area); }
  std::string Clipboard() const override { return window_.Clipboard(); }
  void SetClipboard(const std::string& text) override { window_.SetClipboard(text); }

 private:
  engine::Display& window_;
  long long frames_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), told_;
};

struct Showing {
  std::string_view name;
  std::function<void()> open;
};

const Showing Showings[] = {
    {"store", [] {}},  // The set panel, where nothing moves: what the machine takes at rest.
    {"award", [] { Player::UI().ShowGetAward("", "钻石X30", nullptr, true); }},
    {"talent", [] { Player::UI().ShowSpecialnaturalGiftAward(SomeTalent(), false, {}, nullptr); }},
    {"ending",
     [] {
       const auto& narrations = Player::Controller().Tables().NarrationDataDic;
       Player::UI().ShowSpecialResultAward(narrations.begin()->second, false, {}, nullptr);
     }},
    {"pass",
     [] {
       const auto& events = Player::Controller().Tables().EventDataDic;
       Player::UI().ShowAllEventPassAward(events.begin()->second, false, {}, nullptr);
     }},
    {"chat", [] { StartLife(); }},
    {"result",
     [] {
       StartLife();
       PlayToResult();
       ClosePopUps();
     }},
    {"ad",
     [] {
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
  engine::Window window({.title = "茶几对面"});
  Player player(shell);
  player.Enter();
  shown->open();
  std::puts("ready");
  std::fflush(stdout);
  engine::Screen& screen = engine::Screen::Instance();
  CountingDisplay counting(*screen.AttachedDisplay());
  screen.Attach(&counting);
  window.Run();
  screen.Attach(nullptr);
  return 0;
}
