#pragma once

#include "data/loading/asset_loader.h"

namespace Corvane::Data {

enum class ResType { None };

// The built-in resources behind the loader interface: the body of both resource loaders. A name is the whole path;
// category and extensions mean nothing here.
class BuiltInLoader : public AssetLoader::CategoryLoader<ResType> {
 public:
  using ResType = Data::ResType;

  using CategoryLoader::GetAsset;
  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& name) {
    return GetAsset<T>(name, ResType::None);
  }

 protected:
  ResType ChangeEnumType(int) const override { return ResType::None; }
  AssetLoader::AssetPtr Fetch(AssetLoader::AssetType type, const std::string& name, ResType,
                              const AssetLoader::Extensions&) override;
  void FetchAsync(AssetLoader::AssetType type, const std::string& name, ResType, const AssetLoader::Extensions&,
                  Report report) override;
};

}  // namespace Corvane::Data

// The game's loader of built-in resources.
class ResLoader final : public Corvane::Data::BuiltInLoader {
 public:
  static ResLoader& Instance();
};

namespace Corvane::AssetLoader::Resource {

// The framework's: an application derives its own and makes it the one that framework code uses.
class ResourceLoader : public Data::BuiltInLoader {
 public:
  static engine::Ref<ResourceLoader> BaseHandle();

 protected:
  ResourceLoader() = default;
  static void SetBaseHandle(engine::Ref<ResourceLoader> loader);
};

}  // namespace Corvane::AssetLoader::Resource
