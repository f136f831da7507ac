// The game without its window, for a test to kill: it starts and updates as ever, then earns and saves one diamond in
// each frame. After each frame it prints "s" if it has saved, and "." otherwise.
//
//   ever_saving_game DATA_DIR ASSETS_DIR ASSET_SERVER_URL APPLICATION_VERSION

#include <unistd.h>

#include "app/game.h"
#include "engine/application/application.h"
#include "engine/core/engine.h"
#include "engine/disk/folder_lock.h"
#include "engine/web/web_client.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace std::chrono_literals;

int main(int argc, char** argv) {
  if (argc != 5) return EXIT_FAILURE;
  const FolderLock lock(argv[1]);
  Engine running({.dataDir = argv[1], .assetsDir = argv[2]});
  Application::Instance().version = argv[4];
  Settings settings;
  settings.AssetServerUrl = argv[3];
  Game::Launch(settings);

  constexpr int MaxFrames = 5000;
  for (int frame = 0; frame < MaxFrames; ++frame) {
    running.Step(1.0F / 60);
    DataController& controller = DataController::Instance();
    const bool saves = controller.HasFileData();
    if (saves) {
      controller.GetDiamond(1);
    } else {
      WebClient::Instance().WaitForAnswer(1s);
    }
    if (write(STDOUT_FILENO, saves ? "s" : ".", 1) != 1) break;
  }
  return EXIT_FAILURE;
}
