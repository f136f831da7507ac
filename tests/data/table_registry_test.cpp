/*
 * Checks how JSON tables become typed rows with an index by key, and how texts and images follow
 * the chosen language, in the game's classes and in their namesakes in Framework. Load packs the
 * tables into one bundle and names them in the configuration, which restarts the engine; only then
 * are the row types registered and the framework's registry initialized. The tests read the rows,
 * the index and the logged errors back from there. The language tests take the same path with a
 * table of words.
 */
#include "data/config/corvane_config_asset.h"
#include "data/language/corvane_multilingualism.h"
#include "data/language/multilingualism.h"
#include "data/language/multilingualism_ui_image.h"
#include "data/language/multilingualism_ui_text.h"
#include "data/loading/ab_loader.h"
#include "data/tables/corvane_json_to_datas.h"
#include "data/tables/describe_row.h"
#include "data/tables/json_to_datas.h"
#include "data/tables/t_converter.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/numbers/big_float.h"
#include "package_fixture.h"

namespace {

using namespace engine;
using Corvane::BigFloat;
using Corvane::BigInteger;
using testing::ElementsAre;
using testing::StartsWith;
namespace Framework = Corvane::Framework;

// `ID` is optional so that a row can come without its key. `Note` is missing from MoreLanguage,
// which makes it the field that an overlay must leave alone.
struct Item {
  static constexpr Framework::FieldCheckMoreLanguageAttribute MoreLanguage[] = {{"Name"}, {"Lines"}};
  std::optional<int> ID;
  std::string Name, Note, hidden;
  std::vector<std::string> Lines;
};
// Reflection sees only the members named here, so a new field has to be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(Item, (), (ID, Name, Note, hidden, Lines))

struct Amounts {
  float Rate = 0;
  BigInteger Whole;
  BigFloat Exact;
};
BOOST_DESCRIBE_STRUCT(Amounts, (), (Rate, Whole, Exact))

struct Retired {
  using ObsoleteError = Retired;
  int ID = 0;
};
BOOST_DESCRIBE_STRUCT(Retired, (), (ID))
struct Successor : Retired {};
// The inherited ObsoleteError still names Retired, not Successor, so comparing it with the row
// type tells the two apart. The tests expect rows for Successor and none for Retired.
BOOST_DESCRIBE_STRUCT(Successor, (Retired), ())

struct Words {
  std::string Key;
  // Optional, so that a language without a text differs from one whose text is empty.
  std::optional<std::string> Chinese, English;
};
BOOST_DESCRIBE_STRUCT(Words, (), (Key, Chinese, English))

class TableRegistryTest : public test::PackageTest {
 protected:
  struct Table {
    std::string type, key, json;
  };

  // Serves the tables to both generations from the bundle of category 1, as "T0", "T1"...
  void Load(const std::vector<Table>& tables, test::Texts more = {}, bool autoLanguage = false) {
    std::string entries;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      // The index ties an entry to its text: the second table is configured as "T1" and stored
      // under "T1" below. `more` can add overlays beside them, such as "T0_English".
      entries += fmt::format(R"({}{{"ScriptName": "{}", "AssetBundleType": 1, "JsonName": "T{}", "Key": "{}"}})",
                             i ? "," : "", tables[i].type, i, tables[i].key);
      more[fmt::format("T{}", i)] = tables[i].json;
    }
    // The bundles are written before Configure, because Configure restarts the engine. The
    // manifest carries the name of the platform folder, hence "P/P".
    Package("P/P", test::ManifestOf({{"a.bundle", {}}}));
    Package("P/a.bundle", test::BundleOf(more));
    Configure(fmt::format(R"("JsonConfigs": [{}], "MultiLanguageConfig": {{"ScriptName": "Words", "Key": "Key",
        "Auto": {}, "DefaultLanguage": 40, "MultilingualismConfig_Relations": [{{"ParamName": "Chinese",
        "SystemLanguage": 40}}, {{"ParamName": "English", "SystemLanguage": 1}}]}})",
                          entries, autoLanguage));
    ABLoader::Instance().Use_PersistentDataPath = false;
    // "Unknown" is left out here, so a table with that ScriptName finds no row type.
    JsonToDatas::Types().Add<Item, Amounts, Retired, Successor, Words>();
    // Kept in the fixture because Init receives a reference to it, which has to stay valid while
    // the test reads tables. Another Load destroys the earlier loader here.
    loader.emplace();
    Framework::JsonToDatas::Init(*loader, nullptr, JsonToDatas::Types());
  }

  // Gives the names in row order. The table must have loaded, since GetDatas returns null for one
  // that did not and the result is dereferenced.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Item& item : *JsonToDatas::Instance().GetDatas<Item>()) names.push_back(item.Name);
    return names;
  }

  std::optional<test::AppLoader> loader;
};

TEST_F(TableRegistryTest, TheLastRowOfAKeyStandsForItAndOnlyThatRowCanBeHidden) {
  Load({{"Item", "ID", R"([{"ID": 1, "Name": "a"}, {"ID": 1, "Name": "b", "hidden": "1"},
      {"ID": 2, "Name": "c", "hidden": "1"}, {"ID": 2, "Name": "d", "hidden": " 1"}, {"ID": 12, "Name": "e", "x": 0}])"}});
  const JsonToDatas& tables = JsonToDatas::Instance();
  // "b" is the last row of key 1 and hidden, so it goes. "c" is hidden too but not the last of key
  // 2, so it stays, and the " 1" of "d" is not the exact "1" that hides a row.
  EXPECT_THAT(Names(), ElementsAre("a", "c", "d", "e"));
  // With "b" hidden, the earlier "a" does not take over key 1, although it is still among the
  // rows.
  EXPECT_EQ(tables.GetData<Item>(1), nullptr);
  EXPECT_EQ(tables.GetData<Item>(2)->Name, "d");
  // Text finds a numeric key, and the address shows that the index leads to the row in the list
  // itself, not to a copy.
  EXPECT_EQ(tables.GetData<Item>("12"), &tables.GetDatas<Item>()->back());
  EXPECT_EQ(tables.GetData(JsonToDatas::Types().Find("Item"), 12), tables.GetData<Item>(12));
  EXPECT_EQ(tables.GetData<Item>(nullptr), nullptr);
}

TEST_F(TableRegistryTest, ALaterUnkeyedTableReplacesTheRowsButNotTheIndex) {
  // The second table has no key, so its "hidden" has no effect and its row stays.
  Load({{"Item", "ID", R"([{"ID": 1, "Name": "first"}])"}, {"Item", "", R"([{"Name": "second", "hidden": "1"}])"}});
  EXPECT_THAT(Names(), ElementsAre("second"));
  // The index still leads to the first table's row, which therefore has to outlive the replacement
  // of the list.
  EXPECT_EQ(JsonToDatas::Instance().GetData<Item>(1)->Name, "first");
}

TEST_F(TableRegistryTest, ABrokenTableCostsOneErrorLineAndNoOtherTable) {
  Load({{"Amounts", "", R"([{"Rate": "text"}])"},
        {"Words", "Key", "null"},
        {"Unknown", "", "{"},
        {"Retired", "ID", "{"},
        {"Item", "ID", R"([{"ID": 1, "Name": "a"}, {"Name": "keyless"}])"},
        {"Successor", "ID", R"([{"ID": 5}])"}});
  const JsonToDatas& tables = JsonToDatas::Instance();
  // T1 is a plain null, T2 has no registered type and T3 an obsolete one. The "{" of T2 and T3
  // would not parse, so the absence of their errors shows that they are passed over.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("T0\r\n"), StartsWith("T4\r\n")));
  EXPECT_FALSE(tables.GetDatas<Amounts>() || tables.GetDatas<Words>() || tables.GetDatas<Retired>());
  EXPECT_THAT(Names(), ElementsAre("a", "keyless"));
  // One row without a key costs the table its whole index, even for key 1, which was read before
  // it; the rows themselves stay.
  EXPECT_EQ(tables.GetData<Item>(1), nullptr);
  EXPECT_NE(tables.GetData<Successor>(5), nullptr);
}

TEST_F(TableRegistryTest, ATextKeyThatARowLeavesOutOrGivesAsNullLeavesTheTableWithoutIndex) {
  Load({{"Item", "Name", R"([{"ID": 1, "Name": "a"}, {"ID": 2}])"},
        {"Words", "Key", R"([{"Key": "k", "Chinese": "字"}, {"Key": null}])"},
        {"Amounts", "Rate", R"([{"Rate": 1}])"}});
  const JsonToDatas& tables = JsonToDatas::Instance();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("T0\r\n"), StartsWith("T1\r\n")));
  EXPECT_THAT(Names(), ElementsAre("a", ""));
  EXPECT_EQ(tables.GetDatas<Words>()->size(), 2u);
  // The empty key is tried because the second Item has an empty Name: a key that was left out must
  // not be found under "".
  for (const char* key : {"a", "", "k"}) {
    EXPECT_EQ(tables.GetData<Item>(key), nullptr) << key;
    EXPECT_EQ(tables.GetData<Words>(key), nullptr) << key;
  }
  EXPECT_NE(tables.GetData<Amounts>(1), nullptr);
}

TEST_F(TableRegistryTest, TablesMayComeFromTheBuiltInResources) {
  // No bundle is written in this test, so the rows can come only from the built-in resources.
  Configure(R"("JsonUseResource": true, "JsonResourceDir": "Tables",
               "JsonConfigs": [{"ScriptName": "Item", "JsonName": "Items", "Key": "ID"}])",
            {{"Tables/Items", R"([{"ID": 1, "Name": "a"}])"}});
  JsonToDatas::Types().Add<Item>();
  EXPECT_THAT(Names(), ElementsAre("a"));

  struct AppResources : Corvane::AssetLoader::Resource::ResourceLoader {
    AppResources() { SetBaseHandle(*this); }
  } resources;
  // The first argument, where Load passes its bundle loader, is null here; the resource loader
  // alone has to serve the table.
  Framework::JsonToDatas::Init(nullptr, AppResources::BaseHandle(), JsonToDatas::Types());
  EXPECT_NE(Framework::JsonToDatas::Instance().GetData<Item>(1), nullptr);
}

struct SelfWriting : IJsonExporter {
  void Exporter(Corvane::Json::Writer& writer) const override { writer.String("me"); }
};

TEST_F(TableRegistryTest, BigNumbersVectorsAndMixedListsHaveTheirJsonForms) {
  using Corvane::Json::ToJson;
  Load({{"Amounts", "", R"([{"Rate": 0.1, "Whole": -2.9, "Exact": "1.050"},
                            {"Whole": "123456789012345678901234567890", "Exact": 2.5}])"}});
  // -2.9 is cut toward zero, where rounding down would give -3. An Exact holds its whole part, the
  // digits of its fraction and how many places they fill: 1.050 is 1 + 50/10^3, and 2.5 is 2 +
  // 500000/10^6. The Rate that the second row leaves out is written as 0.0.
  EXPECT_EQ(ToJson(*JsonToDatas::Instance().GetDatas<Amounts>(), JsonToDatas::Mapper()),
            R"([{"Rate":0.1,"Whole":"-2","Exact":{"_i":"1","_f":"50","_p":3}},)"
            R"({"Rate":0.0,"Whole":"123456789012345678901234567890","Exact":{"_i":"2","_f":"500000","_p":6}}])");
  EXPECT_EQ(ToJson(Vec2(1.5, 2.5), JsonToDatas::Mapper()), R"({"x":1.5,"y":2.5})");
  EXPECT_EQ(ToJson(glm::ivec2(1, 2), Framework::JsonToDatas::Mapper()), R"({"x":1,"y":2})");
  // The same vector that the framework's mapper wrote above has no form in the game's mapper.
  EXPECT_ANY_THROW(ToJson(glm::ivec2(1, 2), JsonToDatas::Mapper()));
  JsonToDatas::RegisterJsonExporter<SelfWriting>();
  EXPECT_EQ(ToJson(SelfWriting(), JsonToDatas::Mapper()), R"("me")");

  using Mixed =
      std::variant<int, std::string, bool, SelfWriting, BigFloat, std::optional<double>, short, Corvane::Decimal>;
  const std::vector<Mixed> items{
      1, std::string("a"), true, SelfWriting(), BigFloat("1.5"), std::optional<double>(), short{7}, 2.5L};
  Corvane::Json::Writer writer;
  JsonToDatas::ExporterList(&items, writer);
  // In a mixed list a BigFloat is plain text, not the object that it is within a row; the short
  // also becomes text, while the Decimal stays a number and the empty optional becomes null.
  EXPECT_EQ(writer.Text(), R"([1,"a",true,"me","1.5",null,"7",2.5])");
}

TEST_F(TableRegistryTest, AConverterOfTheTargetTypeGoesBeforeTheGeneralConversion) {
  EXPECT_EQ(TConverter::ChangeType<BigFloat>(std::string("1.25")), BigFloat("1.25"));
  EXPECT_EQ(TConverter::ChangeType<int>(std::string("12")), 12);
  EXPECT_EQ(TConverter::ChangeType<int>({}), std::nullopt);
  TConverter::RegisterTypeConverter<int, Corvane::TypeConverter>();
  // The text that gave 12 above now fails: the registered converter is asked first, and the
  // general conversion does not step in after it.
  EXPECT_ANY_THROW(TConverter::ChangeType<int>(std::string("12")));
}

TEST_F(TableRegistryTest, OverlaysSwitchMarkedFieldsBackAndForth) {
  // The overlay has no row for ID 2, and its 7 is not a row at all; neither may disturb the rest.
  Load({{"Item", "ID", R"([{"ID": 1, "Name": "茶", "Note": "注", "Lines": ["k", ""]}, {"ID": 2, "Name": "几"}])"}},
       {{"T0_English", R"([{"ID": 1, "Name": "tea", "Note": "note"}, 7])"}});
  auto& tables = Framework::JsonToDatas::Instance();
  // Taken once and read after both switches, so the rows have to be changed in place.
  const Item& item = *tables.GetData<Item>(1);
  for (const auto& [language, name] :
       {std::pair(SystemLanguage::English, "tea"), std::pair(SystemLanguage::Korean, "茶")}) {
    tables.UpdateJsonLanguage(language, [&](const std::string& key, bool, const ExtraData*) { return key + name; });
    EXPECT_EQ(item.Name, name);
    EXPECT_EQ(item.Note, "注");
    // The hook gets the original "k" at both switches: the second gives "k茶", not "ktea茶". An
    // empty line stays empty.
    EXPECT_THAT(item.Lines, ElementsAre(std::string("k") + name, ""));
    EXPECT_EQ(tables.GetData<Item>(2)->Name, "几");
  }
}

TEST_F(TableRegistryTest, TheFrameworkExplainsFailuresAndInTheEditorMisses) {
  options.isEditor = true;
  Load({{"Unknown", "", "[]"}, {"Words", "", "[broken"}, {"Retired", "", "[]"}, {"Item", "ID", "[]"}});
  test::AppLoader::Settings().Editor_UseAB = true;
  const auto& tables = Framework::JsonToDatas::Instance();
  // Only the text that does not parse is an error at this point; the unknown type of T0 is looked
  // for in the log below.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("T1\r\n")));
  tables.GetDatas(nullptr);
  tables.GetDatas<Retired>();
  tables.GetData<Item>(3);
  tables.GetData(Framework::JsonToDatas::UseAssembly().Find("Words"), "k");
  for (const char* line :
       {"无法通过[Unknown]转换类型", "[broken", "JsonToDatas->GetDatas(Type):Type为Null",
        "JsonToDatas->GetDatas<Retired>:该类型已经过时", "JsonToDatas->GetData<Item>:无法找到主键为3的数据",
        "JsonToDatas->GetData(Type,Key):无法找到Words类型的数据"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

TEST_F(TableRegistryTest, TheFrameworkReadsItsOwnConfigurationFields) {
  Configure(R"("AB_AES_Key": "k", "RedPointerConfigs": [{"_ID": 2, "_ParentID": 1}])");
  const auto* config = Framework::FrameworkConfigAsset::Instance();
  EXPECT_EQ(config->AB_AES_Key, "k");
  EXPECT_EQ(config->RedPointerConfigs.at(0).ParentID(), 1);
}

class LanguageTest : public TableRegistryTest {
 protected:
  void LoadWords(bool autoLanguage) {
    // In this raw literal \\n is JSON for a backslash and an n, not for a line break. The lookup
    // is expected to turn that pair into "\r\n" and /<0/> into {0}.
    Load({{"Words", "Key", R"([{"Key": "hi", "Chinese": "你好/<0/>\\n", "English": "hello"},
                               {"Key": "only", "English": "only English"}])"}},
         {}, autoLanguage);
  }
  // The brackets show which results went through the hook.
  static std::string Hook(const std::string& text, const ExtraData*) { return "<" + text + ">"; }
};

TEST_F(LanguageTest, TheGenerationsDifferInWhatTheirHookSees) {
  LoadWords(false);
  auto& game = Multilingualism::Instance();
  auto& framework = Framework::Language::Multilingualism::Instance();
  game.AnalysisFunc = framework.AnalysisFunc = Hook;
  // The default language is Chinese, which "only" lacks, so it counts as not found and gives its
  // key or "[NULL]". The two differ in one case: for a key that no row has, the game passes the
  // returned key through the hook and the framework does not.
  const std::tuple<std::string, bool, std::string, std::string> cases[] = {
      {"hi", false, "<你好{0}\r\n>", "<你好{0}\r\n>"},
      {"only", true, "only", "only"},
      {"only", false, "[NULL]", "[NULL]"},
      {"unknown", true, "<unknown>", "unknown"},
      {"unknown", false, "[NULL]", "[NULL]"},
      {"", true, "", ""},
  };
  for (const auto& [key, returnSelf, ofGame, ofFramework] : cases) {
    EXPECT_EQ(game.GetValue(key, returnSelf), ofGame) << key;
    EXPECT_EQ(framework.GetValue(key, returnSelf), ofFramework) << key;
  }
}

TEST_F(LanguageTest, OnlyTheFrameworksTextFollowsTheChosenLanguageAndFallsBack) {
  LoadWords(true);
  Application::Instance().language = SystemLanguage::English;
  Text &ofGame = Node::Create().Add<Text>(), &ofFramework = Node::Create().Add<Text>();
  ofGame.GetNode().Add<MultilingualismUIText>().SetKey("hi");
  ofFramework.GetNode().Add<Framework::Language::MultilingualismUIText>([](auto& text) { text.Key = "hi"; });
  EXPECT_EQ(ofFramework.GetText(), "hello");

  Framework::Language::Multilingualism::Instance().SetSystemLanguage(SystemLanguage::Korean);
  // The table has no column for Korean, so the text falls back to the default, Chinese.
  EXPECT_THAT(ofFramework.GetText(), StartsWith("你好"));
  EXPECT_EQ(ofGame.GetText(), "hello");
  // Without a language of its own choice, the framework goes back to the application's, which was
  // set to English above.
  Framework::Language::Multilingualism::Instance().SetSystemLanguage(std::nullopt);
  EXPECT_EQ(ofFramework.GetText(), "hello");
}

TEST_F(LanguageTest, AnImageShowsTheSpriteThatItsTextNames) {
  LoadWords(false);
  // Replaces the bundle that LoadWords wrote, before anything here has read it. The new row has
  // only an English text, so under the default Chinese it names no sprite and the image stays
  // empty at first.
  Package("P/a.bundle", Archive::Pack({{"T0", AssetKind::Text, {R"([{"Key": "sign", "English": "en"}])"}},
                                       {"en", AssetKind::Picture, {Picture(6, 4).EncodePng()}}}));
  Image& image = Node::Create().Add<Image>();
  auto& follower = image.GetNode().Add<Framework::Language::MultilingualismUIImage>();
  follower.LoadSetNatNativeSize = true;
  follower.UpdateImage(Framework::AssetBundleType{1}, "sign");
  EXPECT_FALSE(image.GetSprite());

  // The switch alone brings the sprite, with no second UpdateImage; the size then is that of the 6
  // by 4 picture.
  Framework::Language::Multilingualism::Instance().SetSystemLanguage(SystemLanguage::English);
  EXPECT_EQ(image.GetNode().Size(), Vec2(6, 4));
  // The sprite is taken off around the saving of a template and comes back afterwards.
  follower.OnTemplateSavingOrClosing();
  EXPECT_FALSE(image.GetSprite());
  follower.OnTemplateSavedOrOpened();
  EXPECT_TRUE(image.GetSprite());
}

TEST_F(LanguageTest, InTheEditorAChangedKeyShowsInTheNextFrame) {
  options.isEditor = true;
  options.isPlaying = false;
  // Restarts the engine with the options set above. No table of words is configured, so "sign" can
  // only give "[NULL]".
  Configure();
  test::AppLoader sourceFiles;
  Node& node = Node::Create();
  const Text& text = node.Add<Text>();
  node.Add<Framework::Language::MultilingualismUIText>().Key = "sign";
  Node& picture = Node::Create();
  picture.Add<Image>();
  auto& follower = picture.Add<Framework::Language::MultilingualismUIImage>();
  follower.AssetBundleType = Framework::AssetBundleType{1};
  follower.AssetKey = "sign";
  Step(3);
  EXPECT_EQ(text.GetText(), "[NULL]");
  // One entry after three frames: the image asked once and did not repeat the request, although
  // the loader answers null for a "png".
  EXPECT_THAT(sourceFiles.askedInEditor, ElementsAre("[NULL].png"));
}

}  // namespace
