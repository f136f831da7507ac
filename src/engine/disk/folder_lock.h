#pragma once

#include <filesystem>

namespace engine {

// Keeps a second game off a data folder for as long as it lives. The system lets go of it when the process dies, so a
// crash leaves nothing to clean up. What it holds is the folder itself, which nobody can delete or replace while the
// game's files are in it. The application takes it before it starts the engine.
class FolderLock {
 public:
  // Makes the folder when it is missing. Raises, with a message for the player, when it is taken or not writable.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace engine
