#pragma once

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

}  // namespace test
