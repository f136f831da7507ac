/*
 * Opens the built-in bundle once and hands it out as the last place where Bundle::Fetch looks.
 */
#include "engine/assets/resources.h"

#include "engine/application/application.h"
#include "engine/assets/package.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

Archive OpenOrEmpty(const std::filesystem::path& path) {
  try {
    return Archive::FromFile(path);
  } catch (const std::exception& failure) {
    LogWarning("无法打开内置资源 {}: {}", path.string(), failure.what());
    // An archive with an empty index lets lookups find nothing, so the program runs on without the
    // file.
    return Archive::FromBytes(Archive::Pack({}));
  }
}

}  // namespace

Resources::Resources() : bundle_(OpenOrEmpty(Application::AssetsDir() / package::ResourcesFile)) {}

Bundle& Resources::Source() { return Slot<Resources>().bundle_; }

}  // namespace engine
