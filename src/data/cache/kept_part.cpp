#include "data/cache/kept_part.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/disk/files.h"
#include "framework/codec/codec.h"
#include "framework/tools/string_tools.h"

namespace Corvane::StageLoadCache {
namespace {

using namespace engine;
namespace StringTools = Tools::StringTools;

enum HeaderLine : std::size_t { ChecksumLine, TotalLine, ValidatorLine, HeaderLines };

std::string Header(std::string_view checksum, std::size_t total, std::string_view validator) {
  return fmt::format("{}\n{}\n{}\n", checksum, total, validator);
}

std::string Stretch(std::size_t end, std::string_view bytes) {
  return fmt::format("{} {}\n", end, Codec::Md5Hex(bytes));
}

// A folder, a pipe or a link where a part belongs is no part: it is kept for whoever wants to see it, out of the way.
bool SetAsideIfNoFile(const std::filesystem::path& path) {
  std::error_code absent;
  const auto status = std::filesystem::symlink_status(path, absent);
  if (absent || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return false;
  if (const auto aside = MoveAside(path)) {
    LogWarning("下载的部分文件 {} 不是普通文件，已将它保留为 {}", path.string(), aside->string());
  } else {
    LogWarning("下载的部分文件 {} 不是普通文件，也无法将它移开", path.string());
  }
  return true;
}

void RemoveFile(const std::filesystem::path& path) {
  if (SetAsideIfNoFile(path)) return;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

KeptPart::KeptPart(std::string path, std::string checksum) : path_(std::move(path)), checksum_(std::move(checksum)) {}

PartialBody KeptPart::Read() {
  onDisk_ = 0;
  SetAsideIfNoFile(Info());
  SetAsideIfNoFile(Data());
  const std::optional<std::string> info = ReadFile(Info());
  const auto lines = StringTools::Split(info.value_or(""), "\n", StringTools::EmptyPieces::Keep);
  const auto total = lines.size() > HeaderLines ? StringTools::TryParse<std::size_t>(lines[TotalLine]) : std::nullopt;
  const std::optional<std::string> bytes = total && lines[ChecksumLine] == checksum_ ? ReadFile(Data()) : std::nullopt;
  if (!bytes) {
    Remove();
    return {};
  }
  // Each stretch must check out, and so must all those before it. The last line, after the last line end, may have
  // been cut short.
  std::size_t good = 0;
  bool allGood = true;
  for (std::size_t line = HeaderLines; line + 1 < lines.size(); ++line) {
    const auto fields = StringTools::Split(lines[line], " ", StringTools::EmptyPieces::Keep);
    const auto end = fields.size() == 2 ? StringTools::TryParse<std::size_t>(fields[0]) : std::nullopt;
    if (!end || *end <= good || *end > bytes->size() ||
        Codec::Md5Hex(std::string_view(*bytes).substr(good, *end - good)) != fields[1]) {
      allGood = false;
      break;
    }
    good = *end;
  }
  if (good == 0 || (*total != 0 && good >= *total)) {
    Remove();
    return {};
  }
  if (!allGood || good < bytes->size()) {
    // Cut back to what checked out, so that what is added next follows on from it.
    std::error_code failed;
    std::filesystem::resize_file(Data(), good, failed);
    const std::string_view kept = std::string_view(*bytes).substr(0, good);
    if (failed || TryReplaceFile(Info(), Header(checksum_, *total, lines[ValidatorLine]) + Stretch(good, kept))) {
      Remove();
      return {};
    }
    LogWarning("下载的部分文件 {} 只有前 {} 字节完好，其余已舍去", Data(), good);
  }
  onDisk_ = good;
  validator_ = lines[ValidatorLine];
  return {{bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(good)}, lines[ValidatorLine], *total};
}

void KeptPart::Keep(const PartSoFar& part) {
  const std::size_t size = part.kept.size() + part.arrived.size();
  if (size == 0 && part.anew) return Remove();
  if (part.anew && !begunAnew_) {
    // A server without ranges sends the same file from its start again: what is kept of it stays until more has come.
    // Under another validator, the file may be another.
    if (size <= onDisk_ && part.validator == validator_) return;
    begunAnew_ = true;
    Remove();
  }
  if (broken_ || size <= onDisk_) return;
  std::string added;
  if (onDisk_ < part.kept.size()) added = part.kept.substr(onDisk_);
  added += part.arrived.substr(onDisk_ > part.kept.size() ? onDisk_ - part.kept.size() : 0);
  if (!(onDisk_ == 0 ? Begin(part, added) : Append(added, size))) {
    broken_ = true;  // A full disk, most likely: what is kept makes room for the rest of the game.
    Remove();
    return;
  }
  onDisk_ = size;
}

// The bytes go first and their line in the info last: the info must never vouch for bytes that are not on disk.
bool KeptPart::Begin(const PartSoFar& part, std::string_view bytes) {
  Remove();
  validator_ = part.validator;
  return !TryAppendToFile(Data(), bytes) &&
         !TryReplaceFile(Info(), Header(checksum_, part.total, part.validator) + Stretch(bytes.size(), bytes));
}

bool KeptPart::Append(std::string_view bytes, std::size_t end) {
  return !TryAppendToFile(Data(), bytes) && !TryAppendToFile(Info(), Stretch(end, bytes));
}

void KeptPart::Remove() {
  RemoveFile(Info());
  RemoveFile(Data());
  onDisk_ = 0;
}

}  // namespace Corvane::StageLoadCache
