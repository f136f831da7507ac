#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace test {

// The checkout, for tests that read `content/`.
std::filesystem::path SourceDir();
// The build folder, which holds the programs and the packed `assets/`.
std::filesystem::path BinaryDir();

// A fresh empty folder, removed with everything in it at the end of its scope.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// For as long as it lives, no file of this process grows by a byte: every write fails as on a full disk, while
// files can still be made, renamed and removed. It holds for every thread, and for what goes to a redirected output.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit before_{};
  void (*handler_)(int) = nullptr;
};

// For as long as it lives, this thread and the threads that it starts meet the permissions of files as any user does,
// also when the tests run as root, whose right to pass over them it takes away and then gives back. A file with mode
// 000 is then refused as it would be to the player.
class NoPermissionOverride {
 public:
  NoPermissionOverride();
  NoPermissionOverride(const NoPermissionOverride&) = delete;
  ~NoPermissionOverride();

 private:
  unsigned before_ = 0;
};

}  // namespace test
