/*
 * Tests three ways of keeping text: saves under string keys, a dictionary that is written as two
 * parallel lists, and a JSON list of key and value entries. The save test needs a running engine
 * and so uses the fixture, while the other two work on plain values.
 */
#include <gmock/gmock.h>

#include "engine/application/preferences.h"
#include "engine/scene/node.h"
#include "framework/storage/key_value_json_tools.h"
#include "framework/storage/key_value_list.h"
#include "framework/storage/save_file.h"
#include "support/shell.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::Pair;
using SaveFileTest = test::EngineTest;

TEST_F(SaveFileTest, TextsAreKeptByKeyAndTheEmptyKeyDeletesEverything) {
  SaveFile::ISaveFile& saves = engine::Node::Create().Add<SaveFile::StageDefaultSaveFile>();
  EXPECT_TRUE(saves.SetSaveFileAsync("blank", "", true).Result());
  saves.SetSaveFile("slot", "{}", false, nullptr);
  // An empty text is still a save. The flag alone tells it from a missing key, which gives the
  // same "".
  EXPECT_THAT(saves.GetSaveFileAsync("blank", false).Result(), Pair(true, ""));

  EXPECT_TRUE(saves.DeleteSaveFileAsync("blank", false).Result());
  EXPECT_THAT(saves.GetSaveFileAsync("blank", false).Result(), Pair(false, ""));
  std::string read;
  saves.GetSaveFile("slot", false, [&](bool found, const std::string& json) { read = found ? json : "missing"; });
  EXPECT_EQ(read, "{}");

  engine::Preferences::Instance().SetInt("volume", 1);
  // "volume" was written straight to the preferences, so its loss shows that the empty key clears
  // the store they share with the saves, not just the saves.
  saves.DeleteSaveFile("", false, nullptr);
  EXPECT_FALSE(engine::Preferences::Instance().HasKey("volume") || engine::Preferences::Instance().HasKey("slot"));
}

TEST(KeyValueList, ItIsADictionaryStoredAsTwoLists) {
  using List = KeyValueList<int, std::string>;
  auto list = Json::FromJson<List>(R"({"Keys":[9,1,9],"Values":["a","b","c"]})");
  // Key 9 is read twice: the later "c" replaces "a", but 9 keeps its first place, as the text
  // written below shows.
  EXPECT_EQ(list[9], "c");
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list.Add(1, "x"), std::invalid_argument);
  EXPECT_FALSE(list.Remove(List::Pair(1, "x")));
  list.Add({2, "d"});
  std::string found;
  EXPECT_TRUE(list.TryGetValue(2, found) && found == "d");
  // A failed lookup also empties `found`, which still held "d".
  EXPECT_FALSE(list.TryGetValue(3, found) || !found.empty());
  EXPECT_TRUE(list.Remove(List::Pair(1, "b")));
  EXPECT_EQ(Json::ToJson(list), R"({"Keys":[9,2],"Values":["c","d"]})");

  std::vector<List::Pair> copies(3);
  list.CopyTo(copies, 1);
  EXPECT_THAT(copies, ElementsAre(Pair(0, ""), Pair(9, "c"), Pair(2, "d")));
  EXPECT_THROW(list.CopyTo(copies, 2), std::out_of_range);
  EXPECT_THROW(Json::FromJson<List>(R"({"Keys":[1],"Values":[]})"), Json::Error);
}

TEST(KeyValueJson, DuplicatesAreKeptAndUnreadableTextIsDropped) {
  using namespace Tools::KeyValueJsonTools;
  EXPECT_EQ(ToJson({}), R"({"Datas":[]})");
  const std::string first = AddToJson("{broken", {{"茶", "1"}});
  EXPECT_EQ(first, R"({"Datas":[{"key":"茶","value":"1"}]})");

  const std::string json = AddToJson(first, {{"水", "2"}, {"茶", "3"}});
  // Answers follow the order of the keys asked for, skip the absent one and take the first entry
  // of a repeated key. Reading all the data takes the last instead, so "茶" is 1 here and 3 below.
  EXPECT_THAT(GetDataFromJson(json, {"水", "酒", "茶"}), ElementsAre(Pair("水", "2"), Pair("茶", "1")));
  EXPECT_THAT(GetDatasFromJson(json), ElementsAre(Pair("茶", "3"), Pair("水", "2")));
  EXPECT_TRUE(GetDatasFromJson("[]").empty());
}

}  // namespace
}  // namespace Corvane
