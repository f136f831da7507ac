/*
 * Reads and replaces one data file without writing over content that could not be read. Read,
 * Check and SetAside lead to the private MoveAside, which renames the file or, failing that,
 * records the reason in stuck_. While stuck_ is set, Replace must first move the old file before
 * it writes.
 */
#include "engine/disk/data_file.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

SetAsideFiles& SetAsideFiles::Instance() { return Slot<SetAsideFiles>(); }

std::optional<std::string> DataFile::Read() {
  // Only the flag starts afresh with each read; stuck_ outlives it, so a later Replace still holds
  // back.
  unreadable_ = false;
  FileRead read = ReadWhole(path_, limit_);
  if (read.IsFile()) return std::move(read.bytes);
  if (read.IsRefused()) MoveAside(read.reason);
  return std::nullopt;
}

void DataFile::SetAside(std::string_view why) { MoveAside(why); }

void DataFile::Check() {
  if (const FileRead found = LookAt(path_); found.IsRefused()) MoveAside(found.reason);
}

void DataFile::KeepCopy(std::string_view bytes, std::string_view why) {
  const std::filesystem::path aside = AsideName(path_);
  // Without a copy nobody is told of one; ReplaceFile has logged the failure.
  if (!ReplaceFile(aside, bytes)) return;
  LogError("无法完整读取 {}（{}），已将它保留为 {}", path_.string(), why, aside.string());
  SetAsideFiles::Instance().Tell({.file = path_, .keptAs = aside});
}

void DataFile::MoveAside(std::string_view why) {
  unreadable_ = true;
  if (const auto aside = engine::MoveAside(path_)) {
    stuck_.reset();
    LogError("无法读取 {}（{}），已将它保留为 {}", path_.string(), why, aside->string());
    SetAsideFiles::Instance().Tell({.file = path_, .keptAs = aside});
  } else {
    stuck_ = why;
    LogError("无法读取 {}（{}），也无法将它移开，在移开之前不会写入它的位置", path_.string(), why);
    SetAsideFiles::Instance().Tell({.file = path_});
  }
}

bool DataFile::Replace(std::string_view bytes) {
  if (stuck_) {
    // This also succeeds when nothing stands at path_ any more, so a file removed by hand ends the
    // blockage.
    if (const auto aside = engine::MoveAside(path_)) {
      LogWarning("已将无法读取的 {}（{}）保留为 {}", path_.string(), *stuck_, aside->string());
      stuck_.reset();
    } else {
      LogError("无法写入文件 {}: 无法读取的原文件（{}）还无法移开", path_.string(), *stuck_);
      return false;
    }
  }
  return ReplaceFile(path_, bytes);
}

}  // namespace engine
