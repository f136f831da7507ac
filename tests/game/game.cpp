/*
 * Runs the whole game for a test: picks the tables, launches, steps frames until the title is
 * ready, and finds texts and buttons by what they say. The tables must be chosen before the
 * launch, because choosing them restarts the engine. After that `Enter` goes through `Boot`, which
 * launches if nothing runs yet.
 */
#include "game/game.h"

#include <chrono>
#include <thread>

#include "engine/disk/files.h"
#include "engine/scene/scene.h"
#include "framework/json/json.h"
#include "screens/main/start_up.h"
#include "sim_support/sim.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Kept in a slot and not in `Player`, so that static functions can reach it. `Relaunch` counts on
// a restart leaving the slot empty, as `Boot` launches only when the pointer is null.
struct Launched {
  Game* game = nullptr;
};

fs::path ShippedTables() { return SourceDir() / "content/bundles/config"; }

bool Holds(const Text* text, std::string_view part) {
  return text->IsRunning() && text->GetText().find(part) != std::string::npos;
}

}  // namespace

void Player::UseConfig(const std::vector<std::pair<std::string, std::string>>& values) {
  auto rows = Corvane::Json::FromJson<std::vector<ConfigStruct>>(ReadFile(ShippedTables() / "Config.json").value());
  for (const auto& [key, value] : values) {
    // Drops the shipped row first, so that a key is replaced and not listed twice. If `values`
    // names a key twice, the last one wins.
    std::erase_if(rows, [&](const ConfigStruct& row) { return row.Key == key; });
    rows.push_back({.Key = key, .Value = value});
  }
  UseTables({{"Config", Corvane::Json::ToJson(rows)}});
}

void Player::UseTables(const std::vector<std::pair<std::string, std::string>>& tables) {
  std::map<std::string, std::string> texts(tables.begin(), tables.end());
  for (const fs::path& file : fs::directory_iterator(ShippedTables()))
    texts.try_emplace(file.stem(), ReadFile(file).value());
  RestartWithTables(shell_, assets_.emplace(), texts);
}

void Player::Launch() { Slot<Launched>().game = &Game::Launch(settings); }

void Player::Boot() {
  if (!Slot<Launched>().game) Launch();
  // The stand-in servers start beside the title; a test wants them up, as a player would find them soon after.
  // Their thread takes time on the clock, which frames stepped by hand do not: in a quick build the frames would be
  // over before a store on a busy disk is made.
  const auto isReady = [] {
    // The button is checked first, so real time is slept away only when the servers are all that
    // is missing.
    if (!UI().startUp->StartPanel_EnterGameButton->IsInteractable()) return false;
    if (!Slot<Launched>().game->IsStartingServers()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return false;
  };
  if (!shell_.StepUntil(isReady)) throw std::runtime_error("the start panel's button stays disabled");
}

void Player::Enter() {
  Boot();
  Click(*UI().startUp->StartPanel_EnterGameButton);
}

void Player::Relaunch() {
  shell_.Restart();
  Enter();
}

platform::LocalSdk& Player::Sdk() { return Slot<Launched>().game->Sdk(); }

std::vector<std::string> Player::Texts() {
  std::vector<std::string> texts;
  for (const Text* text : UI().GetNode().GetAllInChildren<Text>()) {
    if (text->IsRunning() && !text->GetText().empty()) texts.push_back(text->GetText());
  }
  return texts;
}

bool Player::Shows(std::string_view part) {
  return std::ranges::any_of(UI().GetNode().GetAllInChildren<Text>(),
                             [&](const Text* text) { return Holds(text, part); });
}

void Player::Press(std::string_view part) {
  // Lets the scene catch up with the last click before texts and reach are judged.
  Engine::Current().Step(FrameSeconds);
  for (const Text* text : UI().GetNode().GetAllInChildren<Text>()) {
    const Button* button = Holds(text, part) ? text->GetNode().GetInParents<Button>() : nullptr;
    // Several buttons may say the same, for instance one under a pop-up. The first that the
    // pointer can reach is taken, and texts outside a button are passed over.
    if (button && CanReach(button->GetNode())) return Click(*button);
  }
  throw std::runtime_error(fmt::format("no button within reach says \"{}\"", part));
}

void Player::WatchAd() {
  if (!shell_.StepUntil([] { return Shows("模拟广告"); }, 2)) throw std::runtime_error("no video plays");
  // Four frames of a quarter second for each second of video, and one more to be past its end,
  // when the closing button is due.
  shell_.Step(4 * platform::LocalAds::VideoSeconds + 1, 0.25F);
  Press("关闭并领奖");
  shell_.Step(3);
}

}  // namespace test
