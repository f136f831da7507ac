/*
 * Starts the game under the test's seed and gets past its start panel.
 */
#include "app/trials.h"

#include "engine/application/preferences.h"
#include "screens/main/start_up.h"

namespace test {

using namespace engine;

Trial::Trial() {
  // Set before Restart, so that the game comes up under it.
  options.seed = GetParam();
  Restart();
}

void Trial::ForgiveErrors() {
  // Exceptions are looked for before the log is cleared, as nothing would show them afterwards.
  for (const LogMessage& line : log) EXPECT_NE(line.level, LogLevel::Exception) << line.text;
  log.clear();
}

bool Trial::TryToEnter() {
  constexpr int Attempts = 2;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    Enter();
    if (UI().UIState() != UIStateType::Start) return true;
    EXPECT_TRUE(UI().startUp->StartPanel_LoadTipText->IsRunning());
  }
  return false;
}

void Trial::BecomeAVeteran(const std::string& save) {
  Preferences::Instance().SetString(DataController::FileDataKey_Const, save);
}

}  // namespace test
