// Plays ten lives in a real window, by the same hand as the tests, and tells how much memory the process holds after
// the first and after the tenth: what a long evening of play adds.
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/window/window.h"
#include "game/game.h"
#include "game/life.h"

namespace {

constexpr int Lives = 10;

// The resident set, as the system counts it.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
  }
  return -1;
}

// The window's own loop hands freed memory back now and then; the figure is taken as it would be there.
long SettledKilobytes() {
  malloc_trim(0);
  return ResidentKilobytes();
}

}  // namespace

int main() {
  using namespace test;
  Shell shell;
  shell.options.printLogFrom = engine::LogLevel::Error;
  shell.Restart();
  const engine::Window window({.title = "茶几对面"});
  Player player(shell);
  player.Enter();

  long first = 0;
  for (int life = 1; life <= Lives; ++life) {
    StartLife();
    PlayToResult();
    ClosePopUps();
    Player::Press("再来一局");
    LetSettle();
    const long now = SettledKilobytes();
    if (life == 1) first = now;
    std::printf("life %d: %ld kB resident\n", life, now);
  }
  std::printf("after %d lives: %+.1f MB against the first\n", Lives,
              static_cast<double>(SettledKilobytes() - first) / 1024);
  const auto errors = shell.TakeErrors();
  for (const std::string& error : errors) std::fprintf(stderr, "logged: %s\n", error.c_str());
  return errors.empty() ? 0 : 1;
}
