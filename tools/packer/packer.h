#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Turns content/ into what the game loads. cmake/content.cmake drives it. Everything here raises on bad content.
namespace packer {

struct BundleJob {
  std::filesystem::path output;
  std::filesystem::path sourceDir;
  std::filesystem::path bakedDir;  // Holds NAME.png for each NAME.svg and NAME.wav for each NAME.score.
  float pictureScale = 1;          // The pixels of a baked picture to one canvas unit.
  std::vector<std::string> files;  // Relative to sourceDir.
};

void WriteBundle(const BundleJob& job);

struct PackageJob {
  std::filesystem::path assetsDir;  // The resources and the bundles are there already.
  std::string platform;
  std::string release;
  std::filesystem::path dependencies;  // JSON: {"a": ["b"]}.
  std::vector<std::string> bundles;    // Without extension.
};

// Adds the manifest, the list of packaged files, their version list and the application version.
void WritePackage(const PackageJob& job);

}  // namespace packer
