/*
 * Checks how assets are packed, found, decoded and resolved across bundles, and how a manifest
 * lists dependencies. Archives are packed in memory and opened from their bytes; one is written to
 * disk as the built-in resources. Load asks a single bundle, while Resolve goes on to the other
 * open bundles and then to the resources.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/assets/manifest.h"
#include "engine/assets/resources.h"
#include "engine/disk/files.h"
#include "engine/graphics/texture.h"
#include "support/shell.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class BundleTest : public test::EngineTest {
 protected:
  static std::string TextBundle(const std::string& name, const std::string& text) {
    return Archive::Pack({{name, AssetKind::Text, {text}}});
  }
};

TEST_F(BundleTest, AssetsAreFoundByNameAndKindAndDecodedOnce) {
  // One name may stand for several kinds of asset. The picture's 8 by 4 pixels with the factor 2
  // give a sprite of size 4 by 2.
  const BundlePtr bundle = Bundle::Open(Archive::Pack({
      {"界面/框", AssetKind::Picture, {Picture(8, 4).EncodePng(), 2, {1, 2, 3, 4}}},
      {"界面/框", AssetKind::Text, {"words"}},
      {"broken", AssetKind::Picture, {"no picture"}},
  }));
  const SpritePtr sprite = bundle->Load<Sprite>("界面/框");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size(), Vec2(4, 2));
  EXPECT_EQ(sprite->border.top, 2);
  EXPECT_EQ(sprite->border.right, 3);
  // The same pointer comes back, so the picture is not decoded again.
  EXPECT_EQ(bundle->Load<Sprite>("界面/框"), sprite);
  EXPECT_EQ(bundle->Load<TextAsset>("界面/框")->text, "words");
  // Asking for a kind the bundle lacks is no error; only the picture that cannot be decoded is
  // logged.
  EXPECT_FALSE(bundle->Load<TextAsset>("broken"));
  EXPECT_FALSE(bundle->Load<Sprite>("broken"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(BundleTest, NoDamageGivesWrongContentOrACrash) {
  const std::string whole = TextBundle("a", "some words");
  // Tries each byte with four of its bits flipped, and each shorter length down to none. No bundle
  // or no asset is a fine answer, but wrong text is not.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    flipped[at] ^= 0x55;
    for (const std::string& bytes : {flipped, whole.substr(0, at)}) {
      const BundlePtr bundle = Bundle::FromBytes(bytes);
      const auto asset = bundle ? bundle->Load<TextAsset>("a") : nullptr;
      EXPECT_TRUE(!asset || asset->text == "some words") << at;
    }
  }
  // The number of errors depends on where the damage lies, so they are taken without being
  // counted.
  TakeErrors();
}

TEST_F(BundleTest, ResolveLooksInOpenBundlesThenInTheResources) {
  options.assetsDir = dataDir.Path();
  ASSERT_TRUE(ReplaceFile(dataDir.Path() / "resources.bundle", TextBundle("shared", "built in")));
  // The directory and file must be in place before the restart, so that the new run finds these
  // resources.
  Restart();
  const BundlePtr own = Bundle::Open(TextBundle("own", ""));
  BundlePtr other = Bundle::Open(TextBundle("shared", "other"));
  EXPECT_FALSE(own->Load<TextAsset>("shared"));
  EXPECT_EQ(own->Resolve<TextAsset>("shared")->text, "other");
  // Dropping the last pointer closes the bundle, and the same call now falls through to the
  // resources.
  other.reset();
  EXPECT_EQ(own->Resolve<TextAsset>("shared")->text, "built in");

  const auto later = Resources::LoadAsync<TextAsset>("shared");
  // An asynchronous load never finishes within the call; its result arrives with the next step.
  EXPECT_FALSE(later.IsDone());
  Step();
  EXPECT_EQ(later.Result()->text, "built in");
}

TEST_F(BundleTest, AManifestGivesDependenciesOfAllLevelsAndRefusesForeignPaths) {
  const auto read = [](const char* json) { return Manifest::Of(*Bundle::Open(TextBundle("Manifest", json))); };
  const auto manifest = read(R"([{"name": "c", "dependencies": ["b", "a"]}, {"name": "b", "dependencies": ["a"]},
                                 {"name": "a", "dependencies": ["c"]}])");
  // The three bundles depend on each other in a circle, so the walk must stop at names it has met.
  // A dependency comes before what needs it, so a precedes b, and c is not listed as its own.
  EXPECT_THAT(manifest->AllBundles(), ElementsAre("c", "b", "a"));
  EXPECT_THAT(manifest->AllDependencies("c"), ElementsAre("a", "b"));
  EXPECT_THAT(manifest->AllDependencies("unknown"), ElementsAre());
  // One name that leads out of the directory makes the whole manifest fail.
  EXPECT_FALSE(read(R"([{"name": "../a", "dependencies": []}])"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace engine
