#include "support/folders.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace test {

std::filesystem::path SourceDir() { return TEATABLE_SOURCE_DIR; }
std::filesystem::path BinaryDir() { return TEATABLE_BINARY_DIR; }

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "teatable-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &before_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);  // Else the process ends at the first write.
  const rlimit none{.rlim_cur = 0, .rlim_max = before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace test
