#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/local/local_sdk.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace test {

// The whole game as `main` starts it, less the window, for a test or a benchmark to play.
class Player {
 public:
  explicit Player(Shell& shell) : shell_(shell) {}

  // Restarts the engine with the shipped content but for these configuration values; they last across restarts.
  void UseConfig(const std::vector<std::pair<std::string, std::string>>& values);
  // Restarts the engine with these texts in place of the shipped tables of those names ("Event", "Config").
  void UseTables(const std::vector<std::pair<std::string, std::string>>& tables);

  // Builds the game with `settings`; no frame is stepped, so the platform can still be scripted.
  void Launch();
  // Launches if need be, and steps until the start panel's button can be pressed. Raises when it never can.
  void Boot();
  // Boots and presses that button.
  void Enter();
  // Ends the run and enters again on the same data folder.
  void Relaunch();

  static SimulatorUI& UI() { return SimulatorUI::Instance(); }
  static DataController& Controller() { return DataController::Instance(); }
  static FileData& Save() { return Controller().FileData(); }
  static platform::LocalSdk& Sdk();

  // The texts that are switched on, in the order of the scene; covered or scrolled away or not.
  static std::vector<std::string> Texts();
  static bool Shows(std::string_view part);
  // Clicks the button with a text that holds `part` and that the pointer can reach; raises when there is none.
  static void Press(std::string_view part);
  // Sits through the stand-in video that is about to play, and closes it.
  void WatchAd();

  Settings settings;

 private:
  Shell& shell_;
  std::optional<TempDir> assets_;
};

class GameTest : public EngineTest, public Player {
 protected:
  GameTest() : Player(static_cast<Shell&>(*this)) {}
};

}  // namespace test
