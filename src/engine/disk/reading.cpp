#include "engine/disk/reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

FileRead Missing() { return {.found = FileRead::Found::Missing}; }
FileRead Refused(std::string reason) { return {.found = FileRead::Found::Refused, .reason = std::move(reason)}; }
FileRead Refused(int error) { return Refused(std::strerror(error)); }

std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}

// Only these say that nothing stands there: a link that points at nothing is as good as absent, and a file whose
// folder is a file has no place to be.
bool IsAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Looks before it opens, since opening a device or a pipe is already more than a look; and looks again at what it
// opened, since something else may have taken the file's place in between.
FileRead Open(const std::filesystem::path& path, std::size_t limit, bool read) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return IsAbsence(errno) ? Missing() : Refused(errno);
  if (!S_ISREG(status.st_mode)) return Refused(std::string(KindOf(status.st_mode)));
  const Descriptor file(TEMP_FAILURE_RETRY(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
  if (file.Get() < 0) return IsAbsence(errno) ? Missing() : Refused(errno);
  if (fstat(file.Get(), &status) != 0) return Refused(errno);
  if (!S_ISREG(status.st_mode)) return Refused(std::string(KindOf(status.st_mode)));
  const std::string tooLarge = "more than " + std::to_string(limit) + " bytes";
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return Refused(tooLarge);

  FileRead found{.found = FileRead::Found::File};
  if (!read) return found;
  found.bytes.reserve(status.st_size);
  std::array<char, 1 << 16> chunk;
  // Also when the file grows while it is read.
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.Get(), chunk.data(), chunk.size()))) {
    if (count < 0) return Refused(errno);
    if (found.bytes.size() + count > limit) return Refused(tooLarge);
    found.bytes.append(chunk.data(), count);
  }
  return found;
}

}  // namespace

FileRead ReadWhole(const std::filesystem::path& path, std::size_t limit) { return Open(path, limit, true); }

FileRead LookAt(const std::filesystem::path& path) { return Open(path, static_cast<std::size_t>(-1), false); }

}  // namespace engine
