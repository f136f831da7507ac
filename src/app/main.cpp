/*
 * Reads the command line, then runs the game until its window closes. Options overwrite the
 * default folders, the settings file is read if one is named, and Play builds lock, engine, game
 * and window in that order. A standard exception from there ends in a failure window and a failing
 * exit code.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/application/application.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/disk/folder_lock.h"
#include "engine/ui/visual.h"
#include "engine/window/window.h"

using namespace engine;

namespace {

constexpr const char* Title = "茶几对面";

void Play(const EngineOptions& options, const Settings& settings) {
  // Made first and so released last: the data folder stays locked until the engine has shut down.
  const FolderLock lock(options.dataDir);
  Engine running(options);
  Game::Launch(settings);
  PrepareTexturesInView();  // The title's pictures unpack while the window opens.
  Window window({.title = Title});

  running.Step(0);  // The first picture comes before whatever it does not need.
  if (const auto icon = Resources::Load<Texture>("UI/app_icon")) window.SetIcon(icon->Pixels());
  AudioDevice::Instance().Open();
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  EngineOptions options{.dataDir = UserDataDir("teatable"), .assetsDir = ProgramDir() / "assets"};
  std::filesystem::path settingsFile;

  CLI::App arguments("茶几对面：get through a visit to the relatives.", "teatable");
  arguments.add_option("--data-dir", options.dataDir, "Where the player's progress is kept")->type_name("DIR");
  arguments.add_option("--settings", settingsFile, "Server addresses and credentials, as JSON")
      ->check(CLI::ExistingFile);
  arguments.add_option("--seed", options.seed, "Makes the random draws repeat")->type_name("N");
  // Leaves main here on a bad argument or a call for help, before the data folder is locked.
  CLI11_PARSE(arguments, argc, argv);

  try {
    Play(options, settingsFile.empty() ? Settings() : Settings::Read(settingsFile));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Window::ShowFailure(Title, failure.what());
    return EXIT_FAILURE;
  }
}
