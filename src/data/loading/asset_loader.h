#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/jobs/waits.h"

namespace Corvane::AssetLoader {

using AssetPtr = std::shared_ptr<engine::Asset>;
using Extensions = std::vector<std::string>;

// An asset on its way. A job may `co_await` it.
class WaitAssetLoading : public engine::WaitObject {
 public:
  using Update = std::function<void(AssetPtr asset, float progress, bool result)>;

  // Calls `RegistorCB` at once with the function through which the loader reports.
  static std::shared_ptr<WaitAssetLoading> Create(const std::function<void(Update)>& RegistorCB);

  bool KeepWaiting() const override { return Progress < 1; }

  AssetPtr ResultData;
  float Progress = 0;
  bool Result = false;
};

// The type that an asset is asked for as, in a form that passes through virtual functions: the way to load one.
using AssetType = AssetPtr (*)(engine::AssetSource& source, std::string_view name);

template <class T>
AssetPtr LoadAs(engine::AssetSource& source, std::string_view name) {
  return source.Load<T>(name);
}

// Gives assets by name and category. `IAssetLoader<>` is the plain form, whose category is a number.
template <class Category = int>
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  // Null when there is no such asset of that type.
  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& name, Category category, const Extensions& extensions = {}) {
    return std::dynamic_pointer_cast<T>(Fetch(&LoadAs<T>, name, category, extensions));
  }

  template <class T>
  std::shared_ptr<WaitAssetLoading> GetAssetAsync(const std::string& name, Category category,
                                                  std::function<void(std::shared_ptr<T>)> ResultCallBack = {},
                                                  const Extensions& extensions = {}) {
    return WaitAssetLoading::Create([&](WaitAssetLoading::Update update) {
      const auto report = [update, ResultCallBack](const AssetPtr& found, float progress) {
        const auto asset = std::dynamic_pointer_cast<T>(found);
        update(asset, progress, asset != nullptr);
        if (progress >= 1 && ResultCallBack) ResultCallBack(asset);
      };
      FetchAsync(&LoadAs<T>, name, category, extensions, report);
    });
  }

 protected:
  // The last report has the progress 1, and the asset if there is one.
  using Report = std::function<void(const AssetPtr& asset, float progress)>;

  virtual AssetPtr Fetch(AssetType type, const std::string& name, Category category, const Extensions& extensions) = 0;
  virtual void FetchAsync(AssetType type, const std::string& name, Category category, const Extensions& extensions,
                          Report report) = 0;
};

// A loader in both forms: the plain one converts its number and calls the typed one.
template <class Category>
class CategoryLoader : public engine::Object, public IAssetLoader<Category>, public IAssetLoader<> {
 public:
  using IAssetLoader<Category>::GetAsset;
  using IAssetLoader<Category>::GetAssetAsync;
  using IAssetLoader<>::GetAsset;
  using IAssetLoader<>::GetAssetAsync;

 protected:
  using Report = IAssetLoader<>::Report;
  using IAssetLoader<Category>::Fetch;
  using IAssetLoader<Category>::FetchAsync;

  virtual Category ChangeEnumType(int category) const = 0;

  AssetPtr Fetch(AssetType type, const std::string& name, int category, const Extensions& extensions) override {
    return Fetch(type, name, ChangeEnumType(category), extensions);
  }
  void FetchAsync(AssetType type, const std::string& name, int category, const Extensions& extensions,
                  Report report) override {
    FetchAsync(type, name, ChangeEnumType(category), extensions, std::move(report));
  }
};

}  // namespace Corvane::AssetLoader

// The game's copies are the framework's.
using Corvane::AssetLoader::IAssetLoader;
using Corvane::AssetLoader::WaitAssetLoading;
