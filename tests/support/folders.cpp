#include "support/folders.h"

#include <cerrno>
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

}  // namespace test
