#include "data/loading/res_loader.h"

#include "engine/assets/resources.h"
#include "engine/core/engine.h"

using namespace engine;

namespace Corvane::Data {

using namespace AssetLoader;

AssetPtr BuiltInLoader::Fetch(AssetType type, const std::string& name, ResType, const Extensions&) {
  return type(Resources::Source(), name);
}

void BuiltInLoader::FetchAsync(AssetType type, const std::string& name, ResType, const Extensions&, Report report) {
  Engine::Current().Post([type, name, report = std::move(report)] { report(type(Resources::Source(), name), 1); });
}

}  // namespace Corvane::Data

ResLoader& ResLoader::Instance() { return Slot<ResLoader>(); }

namespace Corvane::AssetLoader::Resource {

Ref<ResourceLoader> ResourceLoader::BaseHandle() { return Slot<Ref<ResourceLoader>>(); }
void ResourceLoader::SetBaseHandle(Ref<ResourceLoader> loader) { Slot<Ref<ResourceLoader>>() = std::move(loader); }

}  // namespace Corvane::AssetLoader::Resource
