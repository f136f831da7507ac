#pragma once

#include <memory>

#include "app/settings.h"
#include "engine/jobs/job.h"

namespace platform {
class LocalSdk;
}
namespace services {
class Server;
}

// The one place where the folders are wired together. The window and the tests start the same game.
class Game {
 public:
  // Sets the game up in the running engine, where it stays until that ends. It begins with the next frame.
  static Game& Launch(Settings settings);

  platform::LocalSdk& Sdk() const { return *sdk_; }
  // While the stand-in for the servers that the settings leave out is still being started.
  bool IsStartingServers() const { return startingServers_; }

 private:
  engine::Job AfterFirstPicture(Settings settings);
  engine::Job StandInForMissingServers(Settings settings);

  std::shared_ptr<services::Server> standIn_;
  std::shared_ptr<platform::LocalSdk> sdk_;
  bool startingServers_ = false;
};
