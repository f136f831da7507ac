#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <system_error>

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

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, chunk.data(), chunk.size()))) {
      ThrowIfFailed(count);
      bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
      ThrowIfFailed(count);
      bytes.remove_prefix(count);
    }
  }

  void Flush() const { ThrowIfFailed(fsync(descriptor_)); }

  // Makes a rename in this folder last. Not every file system can, and the file is whole either way.
  void TryFlush() const { fsync(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  try {
    return OpenFile(path, O_RDONLY).ReadAll();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

std::optional<std::string> TryReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // One fixed name, so that what a crash leaves behind goes with the next attempt rather than piling up. Whatever
  // stands there is removed and made anew, never opened: through a link the bytes would land where it points.
  const std::filesystem::path temporary = path.string() + ".partial";
  try {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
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
    return error.code().message();
  }
}

std::optional<std::string> TryAppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // A link is no file of the game's: it goes, and the file is made anew beside whatever it pointed at.
    if (std::filesystem::is_symlink(path)) std::filesystem::remove(path);
    OpenFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW).WriteAll(bytes);
    return std::nullopt;
  } catch (const std::system_error& error) {
    return error.code().message();
  }
}

std::filesystem::path AsideName(const std::filesystem::path& path) {
  std::filesystem::path aside;
  std::error_code absent;
  for (int number = 1;
       aside.empty() || std::filesystem::symlink_status(aside, absent).type() != std::filesystem::file_type::not_found;
       ++number) {
    aside = path.string() + ".unreadable-" + std::to_string(number);
  }
  return aside;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
  std::filesystem::path aside = AsideName(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  return error ? std::nullopt : std::optional(std::move(aside));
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
