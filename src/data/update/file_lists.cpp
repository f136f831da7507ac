#include "data/update/file_lists.h"

#include "engine/core/log.h"
#include "engine/disk/files.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Data {
namespace {

using namespace Tools::StringTools;

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(text, "\n")) {
    if (const std::string_view trimmed = Trim(line); !trimmed.empty()) lines.emplace_back(trimmed);
  }
  return lines;
}

bool IsAcceptable(const std::string& name) {
  const bool inside = engine::StaysInsideFolder(name);
  if (!inside) engine::LogWarning("已跳过资源目录之外的文件：{}", name);
  return inside;
}

}  // namespace

std::vector<std::string> ParseFileList(std::string_view text) {
  std::vector<std::string> names = LinesOf(text);
  std::erase_if(names, [](const std::string& name) { return !IsAcceptable(name); });
  return names;
}

VersionMap ParseVersionList(std::string_view text, bool* skipped) {
  VersionMap versions;
  bool anySkipped = false;
  for (const std::string& line : LinesOf(text)) {
    const std::vector<std::string> pieces = Split(line, " ", EmptyPieces::Drop);
    const std::optional<int> version = pieces.size() == 2 ? TryParse<int>(pieces[1]) : std::nullopt;
    if (!version || versions.contains(pieces[0])) {
      engine::LogWarning("已跳过版本列表中无法识别的行：{}", line);
      anySkipped = true;
    } else if (IsAcceptable(pieces[0])) {
      versions[pieces[0]] = *version;
    } else {
      anySkipped = true;
    }
  }
  if (skipped) *skipped = anySkipped;
  return versions;
}

std::string FormatVersionList(const VersionMap& versions) {
  std::string text;
  for (const auto& [name, version] : versions) text += fmt::format("{}{} {}", text.empty() ? "" : "\n", name, version);
  return text;
}

}  // namespace Corvane::Data
