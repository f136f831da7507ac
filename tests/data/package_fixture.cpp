/*
 * Packs small application packages for the tests and restarts the engine on them. The constructor
 * points the engine's options at a temporary folder before the first Configure, so a test begins
 * on a working package and calls Configure or Package again for what it needs. The loader at the
 * end knows one category and keeps a record of what is asked of it in the editor.
 */
#include "package_fixture.h"

#include <fmt/ranges.h>

#include "engine/disk/files.h"
#include "engine/scene/node.h"

namespace test {

using namespace engine;
using Category = Corvane::Framework::AssetBundleType;

std::string BundleOf(const Texts& texts) {
  std::vector<ArchiveEntry> entries;
  for (const auto& [name, text] : texts) entries.push_back({name, AssetKind::Text, {text}});
  return Archive::Pack(entries);
}

std::string ManifestOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& needs) {
  std::vector<std::string> lines;
  // fmt prints a vector of strings as a bracketed list of quoted items, which is JSON as it
  // stands: {"a.bundle", {}} becomes {"name":"a.bundle","dependencies":[]}.
  for (const auto& [name, list] : needs)
    lines.push_back(fmt::format(R"({{"name":"{}","dependencies":{}}})", name, list));
  return BundleOf({{"Manifest", fmt::format("[{}]", fmt::join(lines, ","))}});
}

PackageTest::PackageTest() {
  options.assetsDir = assets.Path();
  Configure();
}

void PackageTest::Configure(const std::string& members, Texts resources) {
  // Replaces any text of this name that the caller passed. "Config" is listed twice, so a lookup
  // that took the later entry would end at "shadowed". `members` is spliced in as raw JSON,
  // without braces or a leading comma.
  resources["CorvaneConfigData"] = R"({"ABConfig": {"ExportChildDir_Andriod": "P", "ABTypeSets": [
      {"Key": "Config", "ABName": "a", "ABExtension": "bundle"},
      {"Key": "Config", "ABName": "shadowed", "ABExtension": "bundle"},
      {"Key": "Other", "ABName": "b", "ABExtension": "bundle"}]})" +
                                   (members.empty() ? "" : "," + members) + "}";
  EXPECT_TRUE(ReplaceFile(assets.Path() / "resources.bundle", BundleOf(resources)));
  Restart();
}

void PackageTest::Package(const std::string& path, const std::string& bytes) {
  EXPECT_TRUE(ReplaceFile(assets.Path() / "streaming" / path, bytes));
}

std::string PackageTest::Installed(const std::string& path) const {
  return ReadFile(dataDir.Path() / path).value_or("missing");
}

std::size_t PackageTest::LinesLogged(std::string_view part) const {
  return std::ranges::count_if(log, [part](const LogMessage& line) { return line.text.find(part) != line.text.npos; });
}

Component& PackageTest::NewHost() { return Node::Create().Add<Component>(); }

AppLoader::AppLoader(std::string aesKey) {
  Settings().Use_PersistentDataPath = false;
  Settings().ExportChildDir_PC = "P";
  const auto entryOf = [](Category category) {
    return category == Category{1} ? std::optional(TypeConfig{category, "", "a", "bundle"}) : std::nullopt;
  };
  Init(entryOf, std::move(aesKey));
  SetBaseHandle(*this);
}

Category AppLoader::ChangeEnumType(int category) const { return Category{category}; }

Corvane::AssetLoader::AssetPtr AppLoader::EditorGetAsset(Corvane::AssetLoader::AssetType, const std::string& name,
                                                         const TypeConfig&, const std::string& extension) {
  // Recorded before the answer, so requests that get null, such as "x.png", are listed too.
  askedInEditor.push_back(name + "." + extension);
  return extension == "txt" ? std::make_shared<TextAsset>() : nullptr;
}

}  // namespace test
