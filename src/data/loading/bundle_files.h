#pragma once

#include <functional>
#include <string>

#include "engine/assets/bundle.h"

namespace Corvane::AssetLoader::AssetBundle {

using OnBundle = std::function<void(engine::BundlePtr)>;

// The bundle in a file, or null. An empty key means a plain file; one that does not decrypt is tried as it is.
engine::BundlePtr DecryptAssetBundle(const std::string& path, const std::string& aesKey);
// The same in a later frame.
void DecryptAssetBundlAsync(const std::string& path, const std::string& aesKey, OnBundle completeAction);

}  // namespace Corvane::AssetLoader::AssetBundle
