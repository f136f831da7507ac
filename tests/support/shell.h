#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/folders.h"

namespace test {

inline constexpr float FrameSeconds = 1.0F / 60;

// The real engine without a window: a fresh data folder, a fixed seed and date, and frames stepped by hand.
class Shell {
 public:
  Shell();

  // Ends the engine and starts a new one on the same data folder, with `options` as they are now.
  void Restart();

  void Step(int frames = 1, float secondsEach = FrameSeconds);
  void StepSeconds(float seconds);
  // Steps until `done` holds; false when it does not within that much game time. Frames in which a web request is on
  // its way do not count: they wait for the answer.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float limitSeconds = 30);

  bool Logged(std::string_view part) const;
  // The error and exception lines so far, which are then forgotten.
  std::vector<std::string> TakeErrors();

  TempDir dataDir;
  engine::EngineOptions options;
  std::vector<engine::LogMessage> log;
  std::vector<std::string> openedUrls;  // What would have gone to the browser.

 private:
  std::optional<engine::Engine> engine_;
};

// The usual fixture. An error in the log fails the test unless the test took it with TakeErrors.
class EngineTest : public testing::Test, public Shell {
 protected:
  ~EngineTest() override;
};

}  // namespace test
