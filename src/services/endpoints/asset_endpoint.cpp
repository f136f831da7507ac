/*
 * Maps a request path to a file below one folder and answers with the whole file and its MD5. A
 * bad path, a missing file and a failed read all end as the same NotFound.
 */
#include "services/endpoints/asset_endpoint.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "services/crypto.h"

namespace fs = std::filesystem;

namespace services {
namespace {

constexpr std::string_view VersionsFolder = "taptap/x9/";

// None where ".." or a link leads out of the folder.
std::optional<fs::path> FileInside(const fs::path& folder, std::string_view name) {
  std::error_code error;
  const fs::path file = fs::canonical(folder / name, error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  // Both paths are canonical and compared part by part, so "/a/b" holds "/a/b/c" but not "/a/bc".
  // An absolute name, which would replace the folder in the join above, fails here too.
  return std::ranges::mismatch(folder, file).in1 == folder.end() ? std::optional(file) : std::nullopt;
}

std::optional<std::string> Read(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  return stream.read(bytes.data(), std::ssize(bytes)) ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

AssetEndpoint::AssetEndpoint(const fs::path& folder) {
  std::error_code missing;  // Leaves the path empty.
  folder_ = fs::canonical(folder, missing);
}

Reply AssetEndpoint::Answer(std::string_view path) const {
  // The version is skipped unread: in "taptap/x9/12/a/b" the slash is found at 12, and "a/b" is
  // looked up.
  const std::size_t versionEnd = path.find('/', VersionsFolder.size());
  if (folder_.empty() || !path.starts_with(VersionsFolder) || versionEnd == std::string_view::npos) {
    return {.status = NotFound};
  }
  const std::optional<fs::path> file = FileInside(folder_, path.substr(versionEnd + 1));
  const std::optional<std::string> bytes = file ? Read(*file) : std::nullopt;
  if (!bytes) return {.status = NotFound};
  return {.body = *bytes, .contentType = "application/octet-stream", .checksum = Md5Base64(*bytes)};
}

}  // namespace services
