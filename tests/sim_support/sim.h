#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/local/local_sdk.h"
#include "sim/data_controller.h"
#include "sim/save/file_data_transfer.h"
#include "sim_support/fakes.h"
#include "support/shell.h"

namespace test {

// Small tables as JSON arrays; an empty text leaves that table out. The defaults are the least that a life needs.
struct Tables {
  // Over the required keys (3 talent slots, offers of 4). A key without a value is taken out.
  std::map<std::string, std::optional<std::string>> config;
  // Over ids 1 to 33, 201 to 203 and 300 to 310, all 0 and unbounded but for 4, 5 and 6 (50, from 0 to 100) and
  // 12 (3 rounds). An id without a starting value is taken out.
  std::map<int, std::optional<std::string>> properties;
  std::string events = "[]";
  std::string followUps = "[]";
  std::string narrations = "[]";
  std::string talents = "[]";
  std::string identities = R"([{"ID": 1, "Identity": "学生", "CanMan": 1, "CanWoman": 1}])";
  std::string relatives = R"([{"ID": 201, "Identity": "大姑", "Home": 1, "Template": "DaGu"}])";
  std::string achievements = "[]";
  std::string giftCodes = "[]";
};

// Restarts the engine on the shipped assets, laid out in `folder` with these texts by name as its only tables.
void RestartWithTables(Shell& shell, const TempDir& folder, const std::map<std::string, std::string>& texts);

// The controller on a shell, without the app. It reads the shipped content unless it is given tables.
//
//   Sdk().script.gateCode = 1030;                      // how the platform answers
//   Start({.events = R"([{"ID": "a"}])"});             // or Start(), or StartLoggedIn(...)
//   Game().InitGame();
class Sim {
 public:
  explicit Sim(Shell& shell) : shell_(shell) {}

  // Restarts the engine with these in place of the shipped tables; all other content stays. They last across
  // further restarts. Script the platform or plug in anything of your own after this call.
  void UseTables(const Tables& tables);

  // The running engine's controller. The first use on each engine plugs in the four below.
  DataController& Game();
  platform::LocalSdk& Sdk() { return *Parts().sdk; }
  FakeScreens& Screens() { return *Parts().screens; }
  FakeLevels& Levels() { return *Parts().levels; }
  FakeVideoView& Video() { return *Parts().video; }

  // InitData, with no frame stepped. Raises the configuration error, if there is one.
  void Start(int fileVersion = 1);
  void Start(const Tables& tables);
  // InitSDK, stepped until it answers; false also when it never does.
  bool LogIn();
  // Logs in, starts, and steps until ads and achievements are ready.
  void StartLoggedIn();
  void StartLoggedIn(const Tables& tables);

  FileData& Save() { return Game().FileData(); }
  RunningData& Life() { return *Game().runningData; }
  // The analytics so far, each as its name, a space and its properties in JSON.
  std::vector<std::string> TrackedEvents();

 private:
  struct Plugged {
    Plugged();
    std::shared_ptr<platform::LocalSdk> sdk = std::make_shared<platform::LocalSdk>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>();
    std::shared_ptr<FakeVideoView> video = std::make_shared<FakeVideoView>();
  };

  static Plugged& Parts() { return engine::Slot<Plugged>(); }

  Shell& shell_;
  std::optional<TempDir> assets_;
};

class SimTest : public EngineTest, public Sim {
 protected:
  SimTest() : Sim(static_cast<Shell&>(*this)) {}
};

// The shipped content, started, with the save that a new player has, so that a test can play many new players in turn.
class ContentFixture : public SimTest {
 protected:
  ContentFixture() {
    Start();
    ControllerSeams::UseStore(Game(),
                              std::make_shared<UnwrittenSaves>());  // Thousands of halves; no figure needs the disk.
    newSave_ = Save().ToJson();
  }

  void BecomeANewPlayer() { Save() = FileData::FromJson(newSave_); }
  const GameTables& Tables() { return Game().Tables(); }

 private:
  std::string newSave_;
};

}  // namespace test
