#include "engine/disk/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code absent;
  return std::filesystem::symlink_status(path, absent).type() != std::filesystem::file_type::not_found;
}

[[noreturn]] void Fail(const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

// One step down. A link is looked at, never followed: lstat tells it apart from the folder that it may point at.
void MakeFolder(const std::filesystem::path& folder) {
  struct stat found {};
  if (lstat(folder.c_str(), &found) == 0 && S_ISLNK(found.st_mode) && unlink(folder.c_str()) != 0) Fail(folder);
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
