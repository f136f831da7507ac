#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"

namespace engine {

// The list of a build's bundles and of what each one needs, by file name. It travels in a bundle of its own.
class Manifest : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Text;
  static std::shared_ptr<Manifest> Decode(const PackedAsset& packed, AssetSource&);
  // Null when the bundle holds no readable manifest.
  static std::shared_ptr<Manifest> Of(AssetSource& manifestBundle);

  std::vector<std::string> AllBundles() const;
  // Through all levels, each once and after what it needs itself; never the bundle itself.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  OrderedMap<std::string, std::vector<std::string>> needs_;
};

}  // namespace engine
