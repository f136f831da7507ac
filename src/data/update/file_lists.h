#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

// The two lists of an update. Their names become paths, so one that would leave the asset folder is skipped and
// logged, as is any other line that cannot be read.
namespace Corvane::Data {

using VersionMap = engine::OrderedMap<std::string, int>;

// "files.txt": a name on each line.
std::vector<std::string> ParseFileList(std::string_view text);

// "version.txt": a name, blanks and a version on each line. Of a name that occurs twice, the first line counts.
// `skipped`, where given, learns whether any line was skipped.
VersionMap ParseVersionList(std::string_view text, bool* skipped = nullptr);
std::string FormatVersionList(const VersionMap& versions);

}  // namespace Corvane::Data
