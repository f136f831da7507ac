/*
 * Names the source and build folders, and changes the surroundings of a test for the length of a
 * scope: the constructors keep what they found, and the destructors put it back. `TempDir` removes
 * its folder instead.
 */
#include "support/folders.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <tuple>

namespace test {

std::filesystem::path SourceDir() { return TEATABLE_SOURCE_DIR; }
std::filesystem::path BinaryDir() { return TEATABLE_BINARY_DIR; }

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "teatable-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // An exception out of a destructor would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &before_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);  // Else the process ends at the first write.
  // Only the soft limit drops; without privileges, a lowered hard limit could not be raised again.
  const rlimit none{.rlim_cur = 0, .rlim_max = before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, handler_);
}

namespace {

// The system's own calls: a capability set holds for one thread, which is all that is wanted here.
struct Capabilities {
  Capabilities() {
    if (syscall(SYS_capget, &header, data) != 0) throw std::system_error(errno, std::generic_category(), "capget");
  }
  bool Set() { return syscall(SYS_capset, &header, data) == 0; }

  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

constexpr unsigned Overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

}  // namespace

NoPermissionOverride::NoPermissionOverride() {
  Capabilities capabilities;
  // Remembers only the rights that were in effect, so a plain user is not given any that it
  // lacked. The permitted set stays as it is, without which they could not be raised again.
  before_ = capabilities.data[0].effective & Overrides;
  capabilities.data[0].effective &= ~Overrides;
  if (!capabilities.Set()) throw std::system_error(errno, std::generic_category(), "capset");
}

NoPermissionOverride::~NoPermissionOverride() {
  Capabilities capabilities;
  capabilities.data[0].effective |= before_;
  std::ignore = capabilities.Set();
}

}  // namespace test
