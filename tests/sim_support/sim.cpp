/*
 * Packs a test's tables, turned into JSON, as the config bundle of a temporary assets folder,
 * restarts the engine on that folder and drives the controller from there. Tables come first and
 * `InitData` or the login after, since a restart leaves nothing of the engine before it. `Game` is
 * the way in to the controller: it touches the engine's `Plugged` slot first, whose constructor
 * plugs in the platform and the fakes.
 */
#include "sim_support/sim.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "data/config/framework_config_asset.h"
#include "data/loading/ab_loader.h"
#include "engine/assets/archive.h"
#include "engine/disk/files.h"
#include "framework/badges/red_pointer_manager.h"
#include "framework/json/json.h"
#include "framework/tools/string_tools.h"

namespace test {

using namespace Corvane;
using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ConfigTable(const Tables& tables) {
  auto values = tables.config;
  // `insert` leaves a key that the test gave as it is, also one given without a value.
  // `{"MaxNaturalGiftSlot", nullopt}` thus keeps out the default of 4, and the loop below then
  // skips the key.
  values.insert({{"InitNaturalGiftSlot", "3"},
                 {"MaxNaturalGiftSlot", "4"},
                 {"InitNaturalGiftFilter", "4"},
                 {"MaxNaturalGiftFilter", "6"},
                 {"EveryNaturalGiftSlotAdd", "1"},
                 {"EveryNaturalGiftFilterAdd", "2"}});
  std::vector<ConfigStruct> rows;
  for (const auto& [key, value] : values) {
    if (value) rows.push_back({.Key = key, .Value = value});
  }
  return Json::ToJson(rows);
}

std::string PropertyTable(const Tables& tables) {
  auto values = tables.properties;
  values.insert({{4, "Set[50,0,100]"}, {5, "Set[50,0,100]"}, {6, "Set[50,0,100]"}, {12, "Set[3]"}});
  // Both ends of a range are included. `try_emplace` fills only the gaps, so the values above have
  // to be in the map before this.
  for (const auto& [first, last] : {std::pair(1, 33), {201, 203}, {300, 310}}) {
    for (int id = first; id <= last; ++id) values.try_emplace(id, "Set[0]");
  }
  std::vector<PropertyStruct> rows;
  for (const auto& [id, value] : values) {
    if (value) rows.push_back({.ID = id, .Name = fmt::format("属性{}", id), .RandomValue = *value});
  }
  return Json::ToJson(rows);
}

std::map<std::string, std::string> TableTexts(const Tables& tables) {
  return {{"Config", ConfigTable(tables)},
          {"Property", PropertyTable(tables)},
          {"Event", tables.events},
          {"EventContent", tables.followUps},
          {"Narration", tables.narrations},
          {"NaturalGift", tables.talents},
          {"PlayerIdentity", tables.identities},
          {"RelativeIdentity", tables.relatives},
          {"Achievement", tables.achievements},
          {"RedemptionCode", tables.giftCodes}};
}

// Makes real folders and links only the files, so that a file can be replaced in the copy without
// touching `from`. That has to be an absolute path, as a relative target would be read from the
// link's own folder.
void LinkFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.is_directory()) {
      LinkFiles(entry, to / entry.path().filename());
    } else {
      fs::create_symlink(entry, to / entry.path().filename());
    }
  }
}

}  // namespace

Sim::Plugged::Plugged() {
  ABLoader::Instance().Use_PersistentDataPath = false;
  RedPointerManager::SetTreeSource(FrameworkConfigAsset::BadgeTree);
  sdk->GetAds().SetView(video);
  DataController& game = DataController::Instance();
  game.PlugIn(sdk);
  game.PlugIn(screens);
  game.PlugIn(levels);
}

void RestartWithTables(Shell& shell, const TempDir& folder, const std::map<std::string, std::string>& texts) {
  std::vector<ArchiveEntry> entries;
  for (const auto& [name, text] : texts) {
    if (!text.empty()) entries.push_back({.name = name, .packed = {.bytes = text}});
  }
  // Comes before the bundle is written, because `create_symlink` fails on a name that is already
  // taken.
  LinkFiles(BinaryDir() / "assets", folder.Path());
  // Replaces the link, not the file behind it.
  if (!ReplaceFile(folder.Path() / "streaming/Android/config.bundle", Archive::Pack(entries))) {
    throw std::runtime_error("the tables could not be written");
  }
  shell.options.assetsDir = folder.Path();
  shell.Restart();
}

// `emplace` removes the folder of an earlier call before it makes the new one.
void Sim::UseTables(const Tables& tables) { RestartWithTables(shell_, assets_.emplace(), TableTexts(tables)); }

DataController& Sim::Game() {
  Parts();
  return DataController::Instance();
}

void Sim::Start(int fileVersion) {
  if (const std::optional<ConfigError> error = Game().InitData(fileVersion)) throw *error;
}

void Sim::Start(const Tables& tables) {
  UseTables(tables);
  Start();
}

bool Sim::LogIn() {
  // Shared with the callback, which may still come after `StepUntil` has given up and this
  // function has returned. Empty means no answer yet, which a plain bool could not tell from a
  // refusal.
  const auto answer = std::make_shared<std::optional<bool>>();
  Game().InitSDK([answer](bool mayEnter) { *answer = mayEnter; });
  return shell_.StepUntil([&answer] { return answer->has_value(); }, 1) && **answer;
}

void Sim::StartLoggedIn() {
  constexpr int FramesForAllAnswers = 8;
  if (!LogIn()) throw std::runtime_error("the login failed");
  Start();
  shell_.Step(FramesForAllAnswers);
}

void Sim::StartLoggedIn(const Tables& tables) {
  UseTables(tables);
  StartLoggedIn();
}

std::vector<std::string> Sim::TrackedEvents() {
  using namespace Tools::StringTools;
  std::vector<std::string> events;
  // An unreadable file counts as no events. Empty pieces are dropped because the text after the
  // last line break is no JSON.
  for (const std::string& line : Split(ReadFile(Sdk().GetAnalytics().File()).value_or(""), "\n", EmptyPieces::Drop)) {
    const Json::Value event = Json::Value::Parse(line);
    events.push_back(event.At("event").AsString() + " " + event.At("properties").ToText());
  }
  return events;
}

}  // namespace test
