#include "engine/disk/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

// The folder itself is locked: a file in it could be deleted, or replaced by a link, under a running game.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(folder, reportedByOpen);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0 || access(folder.c_str(), W_OK | X_OK) != 0) {
    const int reason = errno;
    if (descriptor_ >= 0) close(descriptor_);
    throw std::runtime_error(fmt::format("无法使用数据目录 {}: {}", folder.string(), std::strerror(reason)));
  }
  // Any other failure means a file system without locks, which is no reason to keep the player out.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("游戏已在运行：数据目录 {} 正被另一个窗口使用，请先关闭它", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace engine
