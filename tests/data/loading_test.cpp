/*
 * Packs small bundles and manifests, loads them through the game's loader and the framework's, and
 * checks the progress reports, the log and the assets that come out. Most loading tests follow one
 * path: the manifest is read first, then a bundle's dependencies, then the bundle, and a second
 * run shows what was kept from the first. The cipher is tested by itself and then under the
 * framework's loader. The skin tests at the end change the current skin and look at the components
 * that follow it.
 */
#include "data/config/framework_config_asset.h"
#include "data/loading/ab_image.h"
#include "data/loading/ab_loader.h"
#include "data/loading/aes_encryption.h"
#include "data/loading/res_loader.h"
#include "data/skins/game_skin.h"
#include "framework/codec/codec.h"
#include "package_fixture.h"

namespace {

using namespace engine;
using test::BundleOf;
using test::ManifestOf;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;
namespace Aes = Corvane::AesEncryption;

using Reports = std::vector<std::pair<float, bool>>;

class LoadingTest : public test::PackageTest {
 protected:
  // The packages of these tests lie in the streaming folder. The flag belongs to the loader, so a
  // test that restarts the game has to set it again.
  LoadingTest() { Loader().Use_PersistentDataPath = false; }
  static ABLoader& Loader() { return ABLoader::Instance(); }

  Reports Follow(const std::function<void(Corvane::Data::LoadProgress)>& start) {
    // Shared with the callback, which may be kept by a load that is not over when this returns.
    const auto reports = std::make_shared<Reports>();
    start([reports](float progress, bool success) { reports->emplace_back(progress, success); });
    // Loads advance with the steps of the game, so nothing but the reports of these ten steps is
    // returned.
    Step(10);
    return *reports;
  }
  Reports LoadAll() {
    // A run over all bundles needs a live component as its host, and gets a new one each time.
    Loader().RunningComp = NewHost();
    return Follow([](auto report) { Loader().LoadAllAssetBundlAsync("1", report); });
  }
  Reports LoadOne(const std::string& name) {
    return Follow([&](auto report) { Loader().LoadAssetBundleAsync(name, report); });
  }
};

// A run reports 0.1 when the manifest is there, shares the next 0.8 among the bundles and ends
// with 1. The flag is true in a last report of success alone.
const auto Tenth = Pair(FloatEq(0.1F), false);
const auto Succeeded = Pair(1, true);
const auto Failed = Pair(1, false);
// With three bundles the reports are about 0.37, 0.63 and 0.9. Third(3) also serves where a single
// bundle is the whole share, as 0.1 + 0.8 is 0.9 again.
auto Third(int count) { return Pair(FloatEq(0.1F + 0.8F * static_cast<float>(count) / 3), false); }

TEST_F(LoadingTest, AllBundlesLoadOnceEachAfterTheirDependenciesUnderTheirPlainNames) {
  // Both bundles need c, which must still load once. The endings after the underscore and the
  // hyphen belong to the file names and are gone from the names in the log.
  Package("P/P", ManifestOf({{"a_9f.bundle", {"c.bundle"}}, {"b-2.bundle", {"c.bundle"}}, {"c.bundle", {}}}));
  for (const std::string file : {"a_9f.bundle", "b-2.bundle", "c.bundle"})
    Package("P/" + file, BundleOf({{"t", file}}));
  EXPECT_THAT(LoadAll(), ElementsAre(Tenth, Third(1), Third(2), Third(3), Succeeded));
  EXPECT_EQ(LinesLogged("加载AB[c.bundle]"), 1);
  // Gives a place in the log, so that comparing two of them compares the order of the lines.
  const auto at = [&](std::string_view part) {
    return std::ranges::find_if(log, [&](const LogMessage& line) { return line.text.starts_with(part); });
  };
  EXPECT_LT(at("加载AB完成[c.bundle]"), at("加载AB[a.bundle]"));
  EXPECT_LT(at("加载AB完成[c.bundle]"), at("加载AB[b.bundle]"));
  // Each bundle has an asset of the same name, holding its file's name, so the text tells which
  // bundle the type led to.
  EXPECT_EQ(Loader().GetAsset<TextAsset>("t", AssetBundleType::Config)->text, "a_9f.bundle");
  EXPECT_EQ(Loader().GetAsset<TextAsset>("t", 6)->text, "b-2.bundle");

  log.clear();
  // No report of 0.1 this time, as the manifest is kept. The bundles still count towards the
  // progress, but none is loaded again.
  EXPECT_THAT(LoadAll(), ElementsAre(Third(1), Third(2), Third(3), Succeeded));
  EXPECT_FALSE(Logged("加载AB"));
}

TEST_F(LoadingTest, ABrokenDependencyFailsItsBundleUnrequestedAndLeavesTheOthersUsable) {
  Package("P/P", ManifestOf({{"a.bundle", {"c.bundle"}}, {"b.bundle", {}}, {"c.bundle", {}}}));
  Package("P/a.bundle", BundleOf({}));
  Package("P/b.bundle", BundleOf({{"t", "b"}}));
  Package("P/c.bundle", "broken");
  // Bundles that failed count as dealt with, so the progress reaches 0.9 before the run ends in
  // failure.
  EXPECT_THAT(LoadAll(), ElementsAre(Tenth, Third(1), Third(2), Third(3), Failed));
  EXPECT_TRUE(Logged("c.bundle,错误类型:DataProcessingError"));
  // With its dependency broken, a.bundle is given up before its own file is touched.
  EXPECT_FALSE(Logged("加载AB[a.bundle]"));
  EXPECT_TRUE(Loader().GetAsset<TextAsset>("t", AssetBundleType::Other));
}

TEST_F(LoadingTest, DamageInsideABundleFailsTheRunAndTheMendedFileLoadsInTheNext) {
  const std::string whole = Archive::Pack({{"tone", AssetKind::Sound, {"samples"}}});
  std::string flipped = whole;
  // Changes one bit in the content and leaves the names and sizes alone, so the damage can be
  // found only by checking the content.
  flipped[whole.find("samples")] ^= 1;
  Package("P/P", ManifestOf({{"a.bundle", {}}}));
  Package("P/a.bundle", flipped);
  EXPECT_THAT(LoadAll(), ElementsAre(Tenth, Third(3), Failed));
  Package("P/a.bundle", whole);
  // The manifest was kept from the failed run but the damaged bundle was not, so the mended file
  // is read.
  EXPECT_THAT(LoadAll(), ElementsAre(Third(3), Succeeded));
}

TEST_F(LoadingTest, RunsWithoutBundlesEndAtOnce) {
  // With no manifest to go by, the first report is also the last. An empty manifest is another
  // matter: there is nothing to load, and that is a success.
  EXPECT_THAT(LoadAll(), ElementsAre(Failed));
  Package("P/P", "no manifest");
  EXPECT_THAT(LoadAll(), ElementsAre(Failed));
  Package("P/P", ManifestOf({}));
  EXPECT_THAT(LoadAll(), ElementsAre(Tenth, Succeeded));

  // Points the game at a folder without its assets, so there is no framework config, and the
  // loader has to report failure without one.
  options.assetsDir = dataDir.Path();
  Restart();
  Loader().Use_PersistentDataPath = false;
  EXPECT_EQ(FrameworkConfigAsset::Instance(), nullptr);
  EXPECT_THAT(LoadAll(), ElementsAre(Failed));
  EXPECT_FALSE(Loader().GetAsset<TextAsset>("t", AssetBundleType::Other));
}

TEST_F(LoadingTest, GetAssetLoadsOnDemandAndFallsBackToTheLastSegment) {
  Package("P/P", ManifestOf({{"a.bundle", {"b.bundle"}}, {"b.bundle", {}}}));
  Package("P/a.bundle", Archive::Pack({{"Coins", AssetKind::Text, {"x"}},
                                       {"Coins", AssetKind::Picture, {Picture(1, 1).EncodePng()}}}));
  Package("P/b.bundle", BundleOf({}));
  // Mixes both kinds of slash and doubles one. The bundle has no such path, so its last segment,
  // Coins, is what gets found, here as the picture and not as the text of the same name.
  EXPECT_TRUE(Loader().GetAsset<Sprite>("Effects\\Big//Coins", AssetBundleType::Config));
  // One line for the dependency and one for the bundle itself.
  EXPECT_EQ(LinesLogged("ref:") + LinesLogged("main:"), 2);
  EXPECT_FALSE(Loader().GetAsset<TextAsset>("Effects\\Big//Coins", AssetBundleType::Config));
  EXPECT_TRUE(Loader().GetAsset<TextAsset>("Coins", AssetBundleType::Config));
  EXPECT_FALSE(Loader().GetAsset<TextAsset>("Coins", AssetBundleType::EnemyCT));
  EXPECT_FALSE(Loader().GetAsset<TextAsset>("Coins", 99));
  // The later requests were answered from what is loaded, including those that found nothing.
  EXPECT_EQ(LinesLogged("main:"), 1);
}

TEST_F(LoadingTest, ASingleBundleThatWasNotObtainedIsAFailureAndIsTriedAgain) {
  Package("P/P", ManifestOf({{"a.bundle", {"b.bundle"}}, {"b.bundle", {}}}));
  Package("P/b.bundle", BundleOf({}));
  // The dependency arrives and the bundle asked for does not, which counts as a failure of the
  // whole.
  EXPECT_THAT(LoadOne("a.bundle"), ElementsAre(Tenth, Third(3), Failed));
  Package("P/a.bundle", BundleOf({}));
  EXPECT_THAT(LoadOne("a.bundle"), ElementsAre(Third(3), Succeeded));
  // Now that it is loaded, there is no progress to tell and success is the only report.
  EXPECT_THAT(LoadOne("a.bundle"), ElementsAre(Succeeded));
}

TEST_F(LoadingTest, AsynchronousLoadsEndInTheirWaitObjectAndOneCallback) {
  Package("P/P", ManifestOf({{"a.bundle", {}}}));
  Package("P/a.bundle", BundleOf({{"t", "bundled"}}));
  std::vector<std::string> heard;
  const auto hear = [&](std::shared_ptr<TextAsset> asset) { heard.push_back(asset ? asset->text : "nothing"); };
  const auto bundled = Loader().GetAssetAsync<TextAsset>("t", AssetBundleType::Config, hear);
  const auto builtIn = ResLoader::Instance().GetAssetAsync<TextAsset>("CorvaneConfigData", 0);
  const auto unconfigured = Loader().GetAssetAsync<TextAsset>("t", AssetBundleType::None, hear);
  EXPECT_TRUE(bundled->KeepWaiting() && builtIn->KeepWaiting());
  // A type with no bundle has nothing to wait for, so its wait object is finished when it is
  // handed out.
  EXPECT_FALSE(unconfigured->KeepWaiting() || unconfigured->Result);
  Step(5);
  // The request made last is heard first for that reason, and each callback is heard once.
  EXPECT_THAT(heard, ElementsAre("nothing", "bundled"));
  EXPECT_TRUE(bundled->Result && bundled->ResultData && builtIn->Result);
}

std::string Encrypted(const std::string& plain, const std::string& key) {
  std::optional<std::string> cipher;
  // A failure is reported here, and the empty text then lets the caller go on.
  EXPECT_TRUE(Aes::EncryptFile(plain, cipher, key));
  return cipher.value_or("");
}

TEST(AesTest, MatchesTheOpensslCommandAndRefusesWhatIsNoCipherText) {
  using Corvane::Codec::ToBase64;
  // Even an empty text gives a full block of 16 bytes, since the padding is always added.
  EXPECT_EQ(ToBase64(Encrypted("", "short")), "KmD68Y1bWeR3Olv6Eyf2Ig==");
  // The key counts up to 32 characters, so the rest of this one changes nothing. The text fills
  // one block exactly, and the padding adds a second.
  EXPECT_EQ(ToBase64(Encrypted("0123456789abcdef", std::string(32, 'k') + "ignored!")),
            "AM6gdoT/jHurIucQPfnWAMbNlv+byHFyM3ZYu/LavUc=");
  std::optional<std::string> plain;
  EXPECT_TRUE(Aes::DecryptFile(Encrypted("茶", "k"), plain, "k"));
  EXPECT_EQ(plain, "茶");
  // No text at all, a length that is not a whole number of blocks, and the wrong key.
  for (const std::string& bad : {std::string(), std::string(15, 'x'), Encrypted("茶", "other")}) {
    std::string message;
    EXPECT_FALSE(Aes::DecryptFile(bad, plain, "k", [&](const std::string& text) { message = text; }));
    // The result of the good call before the loop must not be left standing after a failure.
    EXPECT_EQ(plain, std::nullopt);
    EXPECT_THAT(message, testing::StartsWith("解密失败："));
  }
}

TEST_F(LoadingTest, TheFrameworkLoaderDecryptsBundlesAndTakesPlainOnesToo) {
  Package("P/P", ManifestOf({{"a.bundle", {"b.bundle"}}, {"b.bundle", {}}}));
  Package("P/a.bundle", Encrypted(BundleOf({{"t", "secret"}}), "key"));
  Package("P/b.bundle", BundleOf({{"plain", ""}}));
  EXPECT_FALSE(test::AppLoader("wrong").GetAsset<TextAsset>("t", 1));
  EXPECT_EQ(LinesLogged("解密失败："), 2);
  EXPECT_EQ(test::AppLoader("key").GetAsset<TextAsset>("t", 1)->text, "secret");
  // One line over both calls: the plain dependency is kept from the first and not loaded again.
  EXPECT_EQ(LinesLogged("ref:"), 1);

  // Starts with nothing loaded, so that the asynchronous way has to decrypt the bundle itself.
  Restart();
  const auto wait = test::AppLoader("key").GetAssetAsync<TextAsset>("t", 1);
  Step(10);
  EXPECT_TRUE(wait->Result);
}

TEST_F(LoadingTest, TheFrameworkLoaderTakesTheFolderOfItsPlatform) {
  auto& settings = test::AppLoader::Settings();
  settings.Use_PersistentDataPath = false;
  // The folder must match the packaged one to the letter, odd spelling included. There are no
  // bundles yet, so the path is read from the log.
  for (const auto& [platform, folder] :
       {std::pair(Platform::Android, "Andriod"), std::pair(Platform::IOS, "IOS"), std::pair(Platform::Other, "PC")}) {
    settings.CurrentPlatform = platform;
    test::AppLoader::LoadAssetBundle("a.bundle", "");
    EXPECT_TRUE(Logged(fmt::format("streaming/{0}/{0}", folder)));
  }
  // The loop ended on the platform whose folder is PC.
  Package("PC/PC", ManifestOf({{"a.bundle", {}}}));
  Package("PC/a.bundle", BundleOf({}));
  EXPECT_THAT(Follow([](auto report) { test::AppLoader::LoadAssetBundleAsync("a.bundle", report, ""); }),
              ElementsAre(Tenth, Succeeded));
}

TEST_F(LoadingTest, InTheEditorBundlesGiveWayToSourceFiles) {
  Package("P/P", ManifestOf({{"a.bundle", {}}}));
  Package("P/a.bundle", BundleOf({{"t", ""}}));
  options.isEditor = true;
  Restart();
  Loader().Use_PersistentDataPath = false;
  // In the editor a bundle that holds the asset is passed over until the switch below asks for
  // bundles.
  EXPECT_FALSE(Loader().GetAsset<TextAsset>("t", AssetBundleType::Config));
  Loader().Editor_UseAB = true;
  EXPECT_TRUE(Loader().GetAsset<TextAsset>("t", AssetBundleType::Config));

  test::AppLoader loader;
  EXPECT_TRUE(loader.GetAssetAsync<TextAsset>("t", 1, {}, {"json", "txt", "md"})->Result);
  // The endings are tried in their order until one is found, so md is never asked for. The result
  // is there without a step.
  EXPECT_THAT(loader.askedInEditor, ElementsAre("t.json", "t.txt"));
}

TEST_F(LoadingTest, ABundleImageLoadsOnlyForANewKey) {
  Package("P/P", ManifestOf({{"a.bundle", {}}}));
  Package("P/a.bundle", Archive::Pack({{"cup", AssetKind::Picture, {Picture(1, 1).EncodePng()}}}));
  Image& image = Node::Create().Add<Image>();
  auto& source = image.GetNode().Add<Corvane::Framework::AssetUI::ABImage>();
  source.ABType = 1;
  source.ImageKey = "cup";
  source.UpdateImage();  // No loader yet, so the key must not count as applied.
  test::AppLoader loader;
  Step();
  EXPECT_TRUE(image.GetSprite());
  // Cleared by hand to show whether the next call loads: the key is the one already applied, so
  // the image stays empty.
  image.SetSprite(nullptr);
  source.UpdateImage();
  EXPECT_FALSE(image.GetSprite());
}

class SkinTest : public test::EngineTest {
 protected:
  template <class Follower, class Data>
  static Follower& Follow(Node& node, std::shared_ptr<Data> data) {
    // The data and the key are set inside Add, so the component has them from its start.
    return node.Add<Follower>([&](Follower& follower) {
      follower.GameSkinData = data;
      follower.Key = "k";
    });
  }

  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
};

TEST_F(SkinTest, ComponentsTakeTheCurrentSkinAndKeepTheirLookWithoutAnEntry) {
  const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Picture(1, 1)));
  const auto data = std::make_shared<GameSkinData>();
  // The key stands twice under Verdant, and the later entry, green, is the one that counts.
  data->ColorDatas = {
      {"k", GameSkinType::None, red}, {"k", GameSkinType::Verdant, red}, {"k", GameSkinType::Verdant, green}};
  data->SpriteDatas = {{"k", GameSkinType::None, sprite}};
  Image& image = Node::Create().Add<Image>();
  Follow<UIGameSkinImageColor>(image.GetNode(), data);
  Follow<UIGameSkinImageSprite>(image.GetNode(), data);
  const Text& text = Follow<UIGameSkinText>(Node::Create(), data);
  EXPECT_EQ(image.GetColor(), red);

  GameSkinManager::Instance()->ChangeGameSkin(GameSkinType::Verdant);
  EXPECT_EQ(text.GetColor(), green);
  // There is no Verdant sprite, so the one from the first skin stays.
  EXPECT_EQ(image.GetSprite(), sprite);
  // A colour set by hand shows whether a change does anything. Changing to the current skin leaves
  // it alone, unless the second argument forces it.
  image.SetColor(red);
  GameSkinManager::Instance()->ChangeGameSkin(GameSkinType::Verdant);
  EXPECT_EQ(image.GetColor(), red);
  GameSkinManager::Instance()->ChangeGameSkin(GameSkinType::Verdant, true);
  EXPECT_EQ(image.GetColor(), green);

  GameSkinManager::Instance()->GetNode().DestroyNow();
  // Without a manager a new component takes the first skin, and it does not bring the manager
  // back.
  EXPECT_EQ(Follow<UIGameSkinText>(Node::Create(), data).GetColor(), red);
  EXPECT_EQ(GameSkinManager::Instance(), nullptr);
}

TEST_F(SkinTest, TheFrameworksComponentsFollowAnyNumberAndInTheEditorKeepToTheFirstSkin) {
  namespace Skins = Corvane::Framework::GameSkin;
  const auto data = std::make_shared<Skins::GameSkinData>();
  data->ColorDatas = {{"k", Skins::GameSkinType{0}, red}, {"k", Skins::GameSkinType{7}, green}};
  for (const bool playing : {true, false}) {
    options.isPlaying = playing;
    options.isEditor = !playing;
    Restart();
    Text& text = Node::Create().Add<Text>();
    Follow<Skins::UIGameSkinText>(text.GetNode(), data);
    Follow<Skins::UIGameSkinImageSprite>(text.GetNode(), data);  // Has no image to act on.
    // Clears the colour, so the one found at the end must have come from a skin.
    text.SetColor({});
    // There may be no manager outside play, and the text then keeps to skin 0, which is red.
    if (auto* manager = Skins::GameSkinManager::Instance()) manager->ChangeGameSkin(Skins::GameSkinType{7});
    Step();
    EXPECT_EQ(text.GetColor(), playing ? green : red);
  }
}

}  // namespace
