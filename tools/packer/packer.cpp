/*
 * Packs content files into bundle archives and then completes a package around the finished
 * bundles. For a bundle, each file becomes one archive entry whose kind follows from its
 * extension, with pictures and sounds taken from their baked form. For a package, the manifest is
 * written beside the bundles, then all of them are read back for a digest that marks the
 * application version. The bundles must therefore exist before the package job runs. Failures
 * surface as exceptions that name the file or bundle at fault.
 */
#include "packer/packer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "engine/assets/archive.h"
#include "engine/assets/package.h"

namespace packer {
namespace {

using namespace engine;
using std::filesystem::path;

constexpr char BundleExtension[] = ".bundle";
constexpr char VersionList[] = "version.txt";
// An asset server offers a newer file by giving it a higher number.
constexpr int PackagedVersion = 1;

std::string Read(const path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void Write(const path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The flush belongs to the test: without it, bytes still in the buffer could fail to reach the
  // disk in the destructor, where the error would go unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// Puts the file's name in front of a parse error, which by itself gives only a position. An error
// from Read already has the name and passes through.
nlohmann::json ReadJson(const path& file) {
  try {
    return nlohmann::json::parse(Read(file));
  } catch (const nlohmann::json::exception& failure) {
    throw std::runtime_error(file.string() + ": " + failure.what());
  }
}

// Finds the attribute by plain text search. From data-border="12 4 12 4" it reads left 12, top 4,
// right 12, bottom 4, and a drawing without the attribute gets a default border. The numbers are
// separated by spaces; a comma would end the reading early and raise.
Edges BorderOf(const path& drawing) {
  constexpr std::string_view Attribute = "data-border=\"";
  const std::string svg = Read(drawing);
  const std::size_t at = svg.find(Attribute);
  if (at == std::string::npos) return {};
  Edges border;
  if (!(std::istringstream(svg.substr(at + Attribute.size())) >> border.left >> border.top >> border.right >>
        border.bottom)) {
    throw std::runtime_error(drawing.string() + ": data-border needs four numbers");
  }
  return border;
}

// The pixels to one canvas unit: the bundle's, unless the drawing names its own, as the build bakes it then.
float ScaleOf(const path& drawing, float bundleScale) {
  constexpr std::string_view Attribute = "data-scale=\"";
  const std::string svg = Read(drawing);
  const std::size_t at = svg.find(Attribute);
  if (at == std::string::npos) return bundleScale;
  float scale = 0;
  if (!(std::istringstream(svg.substr(at + Attribute.size())) >> scale) || !(scale > 0)) {
    throw std::runtime_error(drawing.string() + ": data-scale needs a positive number");
  }
  return scale;
}

// The entry's name is the relative path without extension and with forward slashes on every
// platform, so UI/pill.svg becomes UI/pill. For a picture the bytes come from the baked PNG, but
// scale and border from the drawing itself.
ArchiveEntry EntryOf(const BundleJob& job, const path& file) {
  const path source = job.sourceDir / file, extension = file.extension();
  const std::string name = path(file).replace_extension().generic_string();
  if (extension == ".svg") {
    return {name,
            AssetKind::Picture,
            {Read(job.bakedDir / (name + ".png")), ScaleOf(source, job.pictureScale), BorderOf(source)}};
  }
  if (extension == ".score") return {name, AssetKind::Sound, {Read(job.bakedDir / (name + ".wav"))}};
  if (extension == ".template") return {name, AssetKind::Template, {Read(source)}};
  if (extension == ".json") ReadJson(source);  // A slip in a table stops the build rather than the game.
  return {name, AssetKind::Text, {Read(source)}};
}

std::string ManifestOf(const PackageJob& job) {
  const nlohmann::json dependencies = ReadJson(job.dependencies);
  auto manifest = nlohmann::json::array();
  for (const std::string& bundle : job.bundles) {
    // A bundle that the JSON does not mention simply has no dependencies.
    std::vector<std::string> needs = dependencies.value(bundle, std::vector<std::string>());
    for (std::string& need : needs) {
      // Has to come before the extension is added, because the job lists its bundles without one.
      // If a needs b, the manifest entry reads a.bundle with the dependency b.bundle.
      if (std::ranges::count(job.bundles, need) == 0) throw std::runtime_error(bundle + " needs the unknown " + need);
      need += BundleExtension;
    }
    manifest.push_back({{"name", bundle + BundleExtension}, {"dependencies", needs}});
  }
  return Archive::Pack({{std::string(package::ManifestAsset), AssetKind::Text, {manifest.dump()}}});
}

// Six bytes give twelve hexadecimal digits, enough to tell builds apart in a version string.
std::string ShortDigest(const std::string& bytes) {
  constexpr std::size_t KeptBytes = 6;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(KeptBytes), ""));
}

}  // namespace

void WriteBundle(const BundleJob& job) {
  std::vector<ArchiveEntry> entries;
  // All files are read before the output is opened, so a bad one raises without touching an
  // earlier bundle.
  for (const std::string& file : job.files) entries.push_back(EntryOf(job, file));
  Write(job.output, Archive::Pack(entries));
}

void WritePackage(const PackageJob& job) {
  const path streaming = job.assetsDir / package::StreamingFolder, folder = streaming / job.platform;
  // The manifest file bears the platform's name. It must be written first, since the loop below
  // reads it back along with the bundles.
  Write(folder / job.platform, ManifestOf(job));

  std::vector<std::string> files{job.platform};
  for (const std::string& bundle : job.bundles) files.push_back(bundle + BundleExtension);
  // Starting from the resources file makes the digest change with the resources as well as with
  // the manifest or a bundle.
  std::string names, versions, content = Read(job.assetsDir / package::ResourcesFile);
  for (const std::string& file : files) {
    names += file + '\n';
    versions += fmt::format("{} {}\n", file, PackagedVersion);
    content += Read(folder / file);
  }
  // The version list is packaged too, so that new content replaces what earlier downloads recorded.
  Write(streaming / "files.txt", names + VersionList + '\n');
  Write(folder / VersionList, versions);
  // Comes last, so a job that fails on the way leaves the application version as it was. Release
  // 1.2 would give 1.2+ and twelve digits.
  Write(job.assetsDir / package::AppVersionFile, job.release + '+' + ShortDigest(content));
}

}  // namespace packer
