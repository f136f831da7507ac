#include "data/update/wait_asset_updating.h"

namespace Corvane::AssetLoader {

std::shared_ptr<WaitAssetUpdating> WaitAssetUpdating::Create(const std::function<void(Handler)>& RegistorCB) {
  auto wait = std::make_shared<WaitAssetUpdating>();
  RegistorCB([wait](std::shared_ptr<const AssetProgressStruct> record, Outcome outcome) {
    wait->AssetProgress = std::move(record);
    wait->Result = outcome == Outcome::Succeeded;
    wait->Failed = outcome == Outcome::Failed;
  });
  return wait;
}

}  // namespace Corvane::AssetLoader
