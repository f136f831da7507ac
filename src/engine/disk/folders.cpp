#include "engine/disk/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/disk/data_file.h"

namespace engine {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code absent;
  return std::filesystem::symlink_status(path, absent).type() != std::filesystem::file_type::not_found;
}

[[noreturn]] void Fail(const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

// What stood where a folder belongs and was no folder (a file, a pipe) is kept beside it, and the player is told, as of
// a file that cannot be read: the folder's files could otherwise never be written. Only the running game tells; the
// stand-in servers on their own have nobody to tell, and the log says it.
void TellOfSetAside(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& aside) {
  if (aside) {
    LogError("{} 应当是一个文件夹，原有的东西已保留为 {}", folder.string(), aside->string());
  } else {
    LogError("{} 应当是一个文件夹，原有的东西无法移开", folder.string());
  }
  if (Engine::IsRunning()) SetAsideFiles::Instance().Tell({.file = folder, .keptAs = aside});
}

// One step down. A link is looked at, never followed: lstat tells it apart from the folder that it may point at.
void MakeFolder(const std::filesystem::path& folder) {
  struct stat found {};
  const bool stands = lstat(folder.c_str(), &found) == 0;
  if (stands && S_ISLNK(found.st_mode) && unlink(folder.c_str()) != 0) Fail(folder);
  if (stands && !S_ISLNK(found.st_mode) && !S_ISDIR(found.st_mode)) {
    const std::optional<std::filesystem::path> aside = MoveAside(folder);
    TellOfSetAside(folder, aside);
    if (!aside) {
      errno = ENOTDIR;
      Fail(folder);
    }
  }
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) Fail(folder);
  // Whatever stands there now, made here or found, only a real folder will do.
  if (lstat(folder.c_str(), &found) != 0) Fail(folder);
  if (!S_ISDIR(found.st_mode)) {
    errno = ENOTDIR;
    Fail(folder);
  }
}

}  // namespace

void MakeFoldersInside(const std::filesystem::path& root, const std::filesystem::path& inside) {
  std::filesystem::create_directories(root);
  std::filesystem::path folder = root;
  for (const std::filesystem::path& part : inside.lexically_normal()) {
    if (part.empty() || part == ".") continue;
    if (part == ".." || part.is_absolute()) {
      errno = EINVAL;
      Fail(inside);
    }
    folder /= part;
    MakeFolder(folder);
  }
}

std::filesystem::path AsideName(const std::filesystem::path& path, std::span<const std::string_view> companions) {
  for (int number = 1;; ++number) {
    std::string aside = path.string() + ".unreadable-" + std::to_string(number);
    bool taken = Exists(aside);
    for (const std::string_view companion : companions) taken = taken || Exists(aside + std::string(companion));
    if (!taken) return aside;
  }
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::span<const std::string_view> companions) {
  std::filesystem::path aside = AsideName(path, companions);
  if (Exists(path) && std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  for (const std::string_view companion : companions) {
    const std::string from = path.string() + std::string(companion);
    if (Exists(from) && std::rename(from.c_str(), (aside.string() + std::string(companion)).c_str()) != 0) {
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace engine
