/*
 * Turns the shared settings into the folder to read bundles from, with the key for decrypting
 * them.
 */
#include "data/loading/asset_bundle_loader.h"

namespace Corvane::AssetLoader::AssetBundle {

using namespace engine;

Data::BundleFolder LoaderSettings::Folder(std::string aesKey) const {
  // Any platform other than Android and IOS uses the PC directory.
  const std::string& dirName = CurrentPlatform == Platform::Android ? ExportChildDir_Andriod
                               : CurrentPlatform == Platform::IOS   ? ExportChildDir_IOS
                                                                    : ExportChildDir_PC;
  return {Use_PersistentDataPath ? Application::DataDir() : Application::StreamingDir(), dirName, std::move(aesKey)};
}

}  // namespace Corvane::AssetLoader::AssetBundle
