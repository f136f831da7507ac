/*
 * Runs an engine for tests on a temporary data folder and moves it on by explicit frames. Restart
 * sets up the log listener, the clock, the language and the browser hook anew for each engine, so
 * a restarted one meets the same surroundings as the first. Log lines and opened addresses gather
 * in the shell itself and outlast a restart, and the fixture's destructor turns leftover errors
 * into test failures.
 */
#include "support/shell.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/core/time.h"
#include "engine/web/web_client.h"

namespace test {

using namespace engine;
using namespace std::chrono_literals;

Shell::Shell()
    : options{.dataDir = dataDir.Path(), .assetsDir = BinaryDir() / "assets", .seed = 1, .printLogFrom = std::nullopt} {
  Restart();
}

void Shell::Restart() {
  // Ends the previous engine before building the next, so the two never hold the data folder
  // together.
  engine_.emplace(options);
  OnLog().Subscribe([this](const LogMessage& message) { log.push_back(message); });
  WallClock::Set(std::chrono::sys_days(2027y / 2 / 6) + 4h, 8h);  // Noon on New Year's Day in China.
  Application::Instance().language = SystemLanguage::ChineseSimplified;
  Application::Instance().browser = [this](const std::string& url) {
    openedUrls.push_back(url);
    return true;
  };
}

void Shell::Step(int frames, float secondsEach) {
  for (int i = 0; i < frames; ++i) engine_->Step(secondsEach);
}

// Rounds to the nearest frame count, so that 3.1 seconds gives 186 frames and a tiny float error
// cannot drop one.
void Shell::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool Shell::StepUntil(const std::function<bool()>& done, float limitSeconds) {
  // Frames go on slowly while an answer is awaited, since a test may be holding it back on purpose.
  constexpr auto PatiencePerFrame = 20ms;
  // One minute at 20 ms a frame makes 3000 frames.
  constexpr int MaxFramesOnNetwork = 1min / PatiencePerFrame;
  // The condition is tested before the first step, so one that already holds costs no frame.
  // Waiting on the network and game time are counted apart, each with its own limit.
  for (int frames = 0, framesOnNetwork = 0; !done(); Step()) {
    if (WebClient& web = WebClient::Instance(); web.IsBusy()) {
      if (++framesOnNetwork > MaxFramesOnNetwork) return false;
      web.WaitForAnswer(PatiencePerFrame);
    } else if (static_cast<float>(frames++) * FrameSeconds >= limitSeconds) {
      return false;
    }
  }
  return true;
}

bool Shell::Logged(std::string_view part) const {
  return std::ranges::any_of(log, [part](const LogMessage& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<std::string> Shell::TakeErrors() {
  const auto isError = [](const LogMessage& line) { return line.level >= LogLevel::Error; };
  std::vector<std::string> errors;
  for (const LogMessage& line : log) {
    if (isError(line)) errors.push_back(line.text);
  }
  std::erase_if(log, isError);
  return errors;
}

// Runs while the engine member is still alive, so errors logged as the engine itself shuts down
// are not counted.
EngineTest::~EngineTest() {
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
}

}  // namespace test
