#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/disk/files.h"

namespace engine {

// A file of the data folder that was set aside. `keptAs` is empty when it could not be moved, and then nothing is
// written in its place.
struct SetAsideFile {
  std::filesystem::path file;
  std::optional<std::filesystem::path> keptAs;
};

// Where the running game hears of each file that was set aside, so that the player can be told; app/ listens.
class SetAsideFiles {
 public:
  static SetAsideFiles& Instance();
  // Logs nothing: who set the file aside has logged why.
  void Tell(const SetAsideFile& file) { OnSetAside(file); }

  Event<const SetAsideFile&> OnSetAside;
};

// One file of the data folder that the game reads whole and replaces whole: the preferences, the local platform's
// account and achievements, the installed version list and its added lines. The analytics log, which is only ever
// added to, is looked at before each line.
//
// Every such file follows one rule. What stands in its place that cannot be read (a pipe, a device, a folder, a file
// over the limit or one that the system refuses, see ReadWhole) or whose bytes its reader finds damaged is moved
// aside to "<name>.unreadable-N", logged as an error and told through SetAsideFiles, and the reader starts afresh. It
// is never written over: when it cannot be moved, the new content waits in memory, and each Replace first tries again
// to move it. A missing file is no damage and is told to nobody.
class DataFile {
 public:
  explicit DataFile(std::filesystem::path path, std::size_t limit = ReadLimitBytes)
      : path_(std::move(path)), limit_(limit) {}

  const std::filesystem::path& Path() const { return path_; }

  // The file's bytes; nothing when it is missing or could not be read.
  std::optional<std::string> Read();
  // Whether something stood in the file's place that could not be used, since Read or SetAside said so.
  bool WasUnreadable() const { return unreadable_; }
  // Whether what could not be read could not be moved aside either, so that Replace writes nothing.
  bool IsLeftInPlace() const { return stuck_.has_value(); }
  // For bytes that the reader cannot use at all; `why` goes to the log.
  void SetAside(std::string_view why);
  // For a file that was read only in part: a copy of its bytes is kept under the name where it would be set aside,
  // and told, while the file itself stays until the next Replace puts what was read in its place.
  void KeepCopy(std::string_view bytes, std::string_view why);
  // For a file that is added to and never read: sets aside whatever stands in its place that cannot be one.
  void Check();

  // Replaces the file atomically (ReplaceFile). A failure is logged as an error.
  [[nodiscard]] bool Replace(std::string_view bytes);

 private:
  void MoveAside(std::string_view why);

  std::filesystem::path path_;
  std::size_t limit_;
  bool unreadable_ = false;
  std::optional<std::string> stuck_;  // Why the file in place could not be read, while it could not be moved either.
};

}  // namespace engine
