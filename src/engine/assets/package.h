#pragma once

#include <string_view>

// What lies in the assets folder. The packer writes it and the engine reads it.
namespace engine::package {

inline constexpr std::string_view ResourcesFile = "resources.bundle";
inline constexpr std::string_view AppVersionFile = "app_version.txt";
// Holds "files.txt" and a platform folder with "version.txt", the manifest bundle and the other bundles.
inline constexpr std::string_view StreamingFolder = "streaming";
// The one asset of a manifest bundle, a text: [{"name": "a.bundle", "dependencies": ["b.bundle"]}, ...].
inline constexpr std::string_view ManifestAsset = "Manifest";

}  // namespace engine::package
