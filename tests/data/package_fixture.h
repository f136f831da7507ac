#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "data/config/asset_bundle_type.h"
#include "data/loading/asset_bundle_loader.h"
#include "engine/assets/archive.h"
#include "engine/scene/component.h"
#include "support/shell.h"

namespace test {

using Texts = std::map<std::string, std::string>;

std::string BundleOf(const Texts& texts);
// `needs` lists the bundles in order, each with its dependencies.
std::string ManifestOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& needs);

// An engine on a small application package of the test's own making, with the platform folder "P".
class PackageTest : public EngineTest {
 protected:
  PackageTest();

  // Writes the built-in resources, with a configuration of these further members, and restarts the engine.
  void Configure(const std::string& members = {}, Texts resources = {});
  void Package(const std::string& path, const std::string& bytes);
  // A file of the data folder; "missing" when there is none.
  std::string Installed(const std::string& path) const;
  std::size_t LinesLogged(std::string_view part) const;
  static engine::Component& NewHost();

  TempDir assets;
};

// What an application adds to the framework's bundle loader. Category 1 is "a.bundle" in the packaged folder "P".
class AppLoader : public Corvane::AssetLoader::AssetBundle::AssetBundleLoader<Corvane::Framework::AssetBundleType> {
 public:
  explicit AppLoader(std::string aesKey = {});

  std::vector<std::string> askedInEditor;

 private:
  Corvane::Framework::AssetBundleType ChangeEnumType(int category) const override;
  Corvane::AssetLoader::AssetPtr EditorGetAsset(Corvane::AssetLoader::AssetType, const std::string& name,
                                                const TypeConfig&, const std::string& extension) override;
};

}  // namespace test
