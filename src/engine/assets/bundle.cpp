/*
 * Opens archives as shared bundles and finds and decodes their assets. Share enters each opened
 * bundle in one list of weak references, which Fetch walks when an asset may come from elsewhere.
 * Every lookup ends in FetchOwn, which reads from the archive, decodes and remembers the result in
 * decoded_.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

struct OpenBundles {
  // Weak, so that the list keeps no bundle open; Share clears out the expired ones at each
  // opening.
  std::vector<std::weak_ptr<Bundle>> all;
};

BundlePtr Share(Archive archive) {
  auto bundle = std::make_shared<Bundle>(std::move(archive));
  auto& open = Slot<OpenBundles>().all;
  std::erase_if(open, [](const auto& other) { return other.expired(); });
  open.push_back(bundle);
  return bundle;
}

}  // namespace

BundlePtr Bundle::Open(std::string bytes) { return Share(Archive::FromBytes(std::move(bytes))); }

BundlePtr Bundle::FromBytes(std::string bytes) {
  try {
    return Open(std::move(bytes));
  } catch (const std::exception& failure) {
    LogWarning("无法打开资源包：{}", failure.what());
    return nullptr;
  }
}

BundlePtr Bundle::FromFile(const std::filesystem::path& path) {
  try {
    return Share(Archive::FromFile(path));
  } catch (const std::exception& failure) {
    LogWarning("无法打开资源包 {}: {}", path.string(), failure.what());
    return nullptr;
  }
}

Task<BundlePtr> Bundle::FromFileAsync(std::filesystem::path path) {
  co_await NextFrame();
  co_return FromFile(path);
}

std::shared_ptr<Asset> Bundle::Fetch(std::string_view name, AssetKind kind, Decoder decode, Reach reach) {
  const std::string key(name);
  if (auto own = FetchOwn(key, kind, decode); own || reach == Reach::Own) return own;

  // A copy, since decoding may open a further bundle.
  for (const auto& open : std::vector(Slot<OpenBundles>().all)) {
    // The lock keeps the other bundle alive while it decodes. Bundles are asked in the order they
    // were opened, so the earliest one that has the asset wins.
    const BundlePtr other = open.lock();
    if (auto asset = other ? other->FetchOwn(key, kind, decode) : nullptr) return asset;
  }
  return Resources::Source().FetchOwn(key, kind, decode);
}

std::shared_ptr<Asset> Bundle::FetchOwn(const std::string& name, AssetKind kind, Decoder decode) {
  // The entry is there before it is filled: an asset that names itself finds nothing, and a broken one is logged once.
  const auto [entry, isNew] = decoded_[name].try_emplace(decode);
  // A null is remembered too, so a missing asset is not looked up again by the same decoder.
  // Another decoder has its own entry under the name.
  if (!isNew) return entry->second;
  try {
    if (const std::optional<PackedAsset> packed = archive_.Read(name, kind)) {
      // Decoding may load more from this bundle and so add to decoded_; entry stays valid, since
      // inserting into a std::map moves no elements.
      entry->second = decode(*packed, *this);
      if (entry->second) entry->second->name = name;
    }
  } catch (const std::exception& failure) {
    LogError("资源 {} 已损坏：{}", name, failure.what());
  }
  return entry->second;
}

}  // namespace engine
