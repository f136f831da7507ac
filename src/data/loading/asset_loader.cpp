/*
 * Lets a job wait for a loader that reports through a callback.
 */
#include "data/loading/asset_loader.h"

namespace Corvane::AssetLoader {

std::shared_ptr<WaitAssetLoading> WaitAssetLoading::Create(const std::function<void(Update)>& RegistorCB) {
  auto wait = std::make_shared<WaitAssetLoading>();
  // Holding the pointer keeps the object alive until the loader drops the callback.
  RegistorCB([wait](AssetPtr asset, float progress, bool result) {
    wait->ResultData = std::move(asset);
    wait->Progress = progress;
    wait->Result = result;
  });
  return wait;
}

}  // namespace Corvane::AssetLoader
