#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/assets/asset.h"
#include "engine/jobs/task.h"

namespace engine {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

// A file of assets, open for as long as someone holds it. It decodes an asset when it is first asked for and keeps it.
class Bundle : public AssetSource {
 public:
  // Raises for bytes that are no bundle.
  static BundlePtr Open(std::string bytes);
  // These give null, and log a warning, when there is no bundle to be had.
  static BundlePtr FromBytes(std::string bytes);
  static BundlePtr FromFile(const std::filesystem::path& path);
  static Task<BundlePtr> FromFileAsync(std::filesystem::path path);  // Completes in the next frame.

  // A bundle that Resolve does not search; the functions above make the usual kind.
  explicit Bundle(Archive archive) : archive_(std::move(archive)) {}

  std::vector<std::string> Names(AssetKind kind) const { return archive_.Names(kind); }

 private:
  std::shared_ptr<Asset> Fetch(std::string_view name, AssetKind kind, Decoder decode, Reach reach) override;
  std::shared_ptr<Asset> FetchOwn(const std::string& name, AssetKind kind, Decoder decode);

  Archive archive_;
  std::map<std::string, std::map<Decoder, std::shared_ptr<Asset>>> decoded_;
};

}  // namespace engine
