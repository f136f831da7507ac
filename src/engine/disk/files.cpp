#include "engine/disk/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void ThrowIfFailed(long result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
}

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    ThrowIfFailed(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  // Raises for anything but a regular file: a pipe may never end and a device never does.
  struct stat Status() const {
    struct stat status {};
    ThrowIfFailed(fstat(descriptor_, &status));
    if (!S_ISREG(status.st_mode)) throw std::system_error(EINVAL, std::generic_category(), "not a regular file");
    return status;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
      ThrowIfFailed(count);
      bytes.remove_prefix(count);
    }
  }

  void Flush() const { ThrowIfFailed(fsync(descriptor_)); }

  // Takes back whatever was written past `size`.
  void Truncate(off_t size) const { ftruncate(descriptor_, size); }

  // Makes a rename in this folder last. Not every file system can, and the file is whole either way.
  void TryFlush() const { fsync(descriptor_); }

 private:
  int descriptor_;
};

// Told as it is: the reason of an ordinary failure says little more than the error's name.
class FolderGone : public std::system_error {
 public:
  FolderGone() : std::system_error(ESTALE, std::generic_category(), "the data folder has been deleted or moved") {}
};

std::string Reason(const std::system_error& error) {
  return dynamic_cast<const FolderGone*>(&error) ? error.what() : error.code().message();
}

// The data folder as the engine found it when it started, by what it is and not by its name.
struct DataFolderIdentity {
  DataFolderIdentity() {
    struct stat status {};
    known = stat(Engine::Current().Options().dataDir.c_str(), &status) == 0;
    device = status.st_dev;
    inode = status.st_ino;
  }

  bool StillStands() const {
    struct stat status {};
    return !known || (stat(Engine::Current().Options().dataDir.c_str(), &status) == 0 && status.st_dev == device &&
                      status.st_ino == inode);
  }

  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
};

// A link, a pipe or any other thing that is no file of the game's goes, and the file is made anew beside whatever it
// pointed at.
void RemoveAllButAFile(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) unlink(path.c_str());
}

}  // namespace

void RememberDataFolder() { Slot<DataFolderIdentity>(); }

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t limit) {
  FileRead read = ReadWhole(path, limit);
  return read.IsFile() ? std::optional(std::move(read.bytes)) : std::nullopt;
}

void MakeFolders(const std::filesystem::path& folder) {
  const std::filesystem::path made = std::filesystem::absolute(folder).lexically_normal();
  const std::filesystem::path root = Engine::IsRunning() ? Engine::Current().Options().dataDir : "";
  const std::filesystem::path inside = root.empty() ? "" : made.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") {
    std::filesystem::create_directories(made);
    return;
  }
  // The player's other game may have its own folder in its place by now, and this one's files would overwrite its.
  if (!Slot<DataFolderIdentity>().StillStands()) throw FolderGone();
  MakeFoldersInside(root, inside);
}

std::optional<std::string> TryReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // One fixed name, so that what a crash leaves behind goes with the next attempt rather than piling up. Whatever
  // stands there is removed and made anew, never opened: through a link the bytes would land where it points.
  const std::filesystem::path temporary = path.string() + ".partial";
  try {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    MakeFolders(folder);
    unlink(temporary.c_str());
    const OpenFile written(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    written.WriteAll(bytes);
    written.Flush();
    // A link in place of the file itself is replaced, not followed.
    std::filesystem::rename(temporary, path);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).TryFlush();
    return std::nullopt;
  } catch (const std::system_error& error) {
    unlink(temporary.c_str());
    return Reason(error);
  }
}

std::optional<std::string> TryAppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    MakeFolders(std::filesystem::absolute(path).parent_path());
    RemoveAllButAFile(path);
    const OpenFile log(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    const off_t before = log.Status().st_size;
    try {
      log.WriteAll(bytes);
    } catch (const std::system_error&) {
      log.Truncate(before);
      throw;
    }
    return std::nullopt;
  } catch (const std::system_error& error) {
    return Reason(error);
  }
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::optional<std::string> failure = TryReplaceFile(path, bytes);
  if (failure) LogError("无法写入文件 {}: {}", path.string(), *failure);
  return !failure;
}

bool StaysInsideFolder(std::string_view name) {
  // A backslash or a colon is a separator or a drive elsewhere, and a zero byte would end the name early.
  constexpr std::string_view Forbidden("\\:\0", 3);
  if (name.find_first_of(Forbidden) != std::string_view::npos) return false;
  const std::filesystem::path path(name);
  return path.is_relative() && path.has_filename() && path.filename() != "." &&
         std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace engine
