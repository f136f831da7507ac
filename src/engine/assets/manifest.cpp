/*
 * Parses the list of bundles and their needs, and works out what must be loaded before a given
 * bundle. Decode throws on malformed content; when it runs through Of, the bundle that loads it
 * logs this and gives null.
 */
#include "engine/assets/manifest.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/assets/package.h"
#include "engine/disk/files.h"

namespace engine {
namespace {

// A manifest may come from a server, and its names become paths.
std::string FileName(const nlohmann::json& value) {
  std::string name = value;
  if (!StaysInsideFolder(name)) throw std::runtime_error("the bundle " + name + " lies outside its folder");
  return name;
}

}  // namespace

std::shared_ptr<Manifest> Manifest::Decode(const PackedAsset& packed, AssetSource&) {
  auto manifest = std::make_shared<Manifest>();
  for (const auto& bundle : nlohmann::json::parse(packed.bytes)) {
    // This creates the entry even when the dependencies are empty, so that AllBundles lists the
    // bundle too.
    auto& needs = manifest->needs_[FileName(bundle.at("name"))];
    for (const auto& dependency : bundle.at("dependencies")) needs.push_back(FileName(dependency));
  }
  return manifest;
}

std::shared_ptr<Manifest> Manifest::Of(AssetSource& manifestBundle) {
  return manifestBundle.Load<Manifest>(package::ManifestAsset);
}

std::vector<std::string> Manifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, needs] : needs_) names.push_back(name);
  return names;
}

std::vector<std::string> Manifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> found;
  std::set<std::string> seen{bundle};
  // A depth-first walk with its own stack. If a needs b and c, and b needs c, then c is finished
  // first, then b, and the result is c, b.
  std::vector<std::pair<std::string, std::size_t>> trail{{bundle, 0}};  // Each with the next of its needs to visit.
  while (!trail.empty()) {
    auto& [current, next] = trail.back();
    const auto* needs = needs_.Find(current);
    if (!needs || next == needs->size()) {
      if (current != bundle) found.push_back(current);
      trail.pop_back();
    } else if (const std::string& need = (*needs)[next++]; seen.insert(need).second) {
      trail.emplace_back(need, 0);
    }
  }
  return found;
}

}  // namespace engine
