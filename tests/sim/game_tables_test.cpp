/*
 * Starts the game on small inline JSON tables and configuration values and compares what it then
 * holds with lists written out by hand. A test hands its rows to Start and reads the result
 * through the tables, the configuration or the panel unlock calls. Start-up errors go through
 * UseTables and InitData instead, because there the returned error is itself the result.
 */
#include <gmock/gmock.h>

#include "data/tables/json_to_datas.h"
#include "sim_support/sim.h"

using engine::Color;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using GameTablesTest = test::SimTest;

TEST_F(GameTablesTest, FamiliesFollowTheLinksOnceAndSharedEventsCountUnderTheLastTopEvent) {
  Start({.events = R"([
           {"ID": "a", "UpdateParamData": "x^[400]=1;y^[299]=1|[401]=1;z^[301]=1", "Next": "ring;nowhere;shared"},
           {"ID": "b", "UpdateParamData": "x", "Next": "shared", "PriorityLevel": 7},
           {"ID": "replaced", "UpdateParamData": "x", "Next": "a"},
           {"ID": "gone", "hidden": "1"}])",
         .followUps = R"([
           {"ID": "ring", "UpdateParamData": "x^[302]=1,[303]=1;y^[400]=1", "Next": "a;deep"},
           {"ID": "deep", "PriorityLevel": 1}, {"ID": "shared"}, {"ID": "replaced"}, {"ID": "stray"}])"});
  const GameTables& tables = Game().Tables();

  // Links are followed depth first: deep, reached through ring, comes before shared, the last link
  // of a itself. The way back from ring to a adds nothing, and nowhere, which has no row, is
  // dropped.
  EXPECT_THAT(tables.EventRefChildEventsDic.at("a"), ElementsAre("a", "ring", "deep", "shared"));
  EXPECT_THAT(tables.EventRefChildEventsDic.at("replaced"), ElementsAre("replaced"));
  // 400 is asked for in both a and ring but listed once. 401 and 303, the second terms of their
  // conditions, are left out, and so is 299.
  EXPECT_THAT(tables.EventUsedNaturalGiftsDic.at("a"), ElementsAre(400, 302, 301));
  // Both a and b lead to shared; b stands later in the table and takes it. Nothing leads to stray,
  // so it has no root.
  EXPECT_EQ(tables.EventRefRootEventDic.at("shared"), "b");
  EXPECT_FALSE(tables.EventRefRootEventDic.contains("stray"));

  std::vector<std::string> levels;
  // The follow-up row of replaced wins: it keeps the place from the event table but loses the top
  // mark and its link to a.
  for (const auto& [id, event] : tables.EventDataDic) levels.push_back(id + (event.IsTopEvent() ? "*" : ""));
  EXPECT_THAT(levels, ElementsAre("a*", "b*", "replaced", "ring", "deep", "shared", "stray"));
  EXPECT_EQ(JsonToDatas::Instance().GetData<EventStruct>("b")->PriorityLevel, 1);
  EXPECT_EQ(JsonToDatas::Instance().GetData<EventContentStruct>("deep")->PriorityLevel, 1);
}

TEST_F(GameTablesTest, TalentsGoByOrderAndEqualOrdersShareAnEntry) {
  Start({.talents = R"([{"ID": 301, "Order": 5, "Name": "earlier"}, {"ID": 302, "Order": 1, "Name": "first"},
                        {"ID": 303, "Order": 5, "Name": "later"}])"});
  const NaturalGiftTable& talents = Game().Tables().NaturalGiftDataDic;
  std::vector<std::pair<int, std::string>> entries;
  for (const auto& [id, talent] : talents) entries.emplace_back(id, talent.NaturalGiftStruct.Name);
  // The two rows of order 5 make one entry: its ID comes from the first of them, its content from
  // the last. Iteration goes by Order, so 302 precedes 301.
  EXPECT_EQ(entries, (decltype(entries){{302, "first"}, {301, "later"}}));
  EXPECT_EQ(talents.Find(301), talents.Find(303));
  EXPECT_EQ(talents.Find(304), nullptr);
}

TEST_F(GameTablesTest, MissingValuesTakeTheirDefaults) {
  Start(test::Tables{});
  const GameConfig& config = Game().Config();
  EXPECT_THAT((std::vector{config.MaxMutexNaturalGiftCount, config.LookAdUseDiamond, config.FreeUpdateTagCount,
                           config.EveryLookAdGetDiamondCount, config.EveryLookAdGetDiamondNumber}),
              ElementsAre(2, 10, 1, 10, 10));
  EXPECT_EQ(config.LevelPropertyToHpSetDic.at(28).label, "加好感");
  EXPECT_FALSE(config.UseHomeAndAway || config.UseServerEvent || config.OpenDebug);
  EXPECT_FALSE(Game().SetPanelFreeButtonUnlockState());
  EXPECT_TRUE(Game().SetPanelAddTagButtonUnlockState());
  EXPECT_THAT(Levels().calls, ElementsAre("words", "login"));
}

TEST_F(GameTablesTest, ValuesAreReadLeniently) {
  Start({.config = {{"NaturalGiftRate", "6,3, 1"},
                    {"MaxMutexNaturalGiftCount", ""},
                    {"FreeUpdateTagCount", ""},
                    {"PassLookAdShow", ""},
                    {"UseCustomEvent", " 1"},
                    {"ResultEffectNames", "a,,b"},
                    {"HPSet", "99;28,pink,#ff000080,oops,加"}}});
  const GameConfig& config = Game().Config();
  // The weights are divided by their sum: 6 + 3 + 1 = 10 gives 0.6, 0.3 and 0.1.
  EXPECT_THAT(config.NaturalGiftQualityRates, ElementsAre(FloatEq(0.6F), FloatEq(0.3F), FloatEq(0.1F)));
  // An empty value gives the default 2 here, but for FreeUpdateTagCount it gives -1 and not the
  // default 1.
  EXPECT_EQ(config.MaxMutexNaturalGiftCount, 2);
  EXPECT_EQ(config.FreeUpdateTagCount, -1);
  EXPECT_EQ(config.PassLookAdShow, "");
  EXPECT_THAT(config.ResultEffectNames, ElementsAre("a", "", "b"));
  EXPECT_TRUE(Game().SetPanelFreeButtonUnlockState());
  // The entry 99 has no further fields and is skipped.
  ASSERT_EQ(config.LevelPropertyToHpSetDic.size(), 1U);
  EXPECT_EQ(config.LevelPropertyToHpSetDic.at(28).color.ToHex(), "FF000080");
  EXPECT_EQ(config.LevelPropertyToHpSetDic.at(28).backColor, Color::White());

  // A colour needs exactly six or eight hex digits after the #, and six get the alpha FF. Short
  // forms, other lengths and names give white.
  const std::pair<const char*, const char*> colors[] = {
      {"#ff2b2b", "FF2B2BFF"}, {"#FF2B2B40", "FF2B2B40"}, {"red", "FFFFFFFF"},     {"#f00", "FFFFFFFF"},
      {"#f008", "FFFFFFFF"},   {"#ff2b2", "FFFFFFFF"},    {"#ff2b2g", "FFFFFFFF"}, {"#ff2b2b4", "FFFFFFFF"},
  };
  for (const auto& [text, hex] : colors) {
    Start({.config = {{"HPSet", fmt::format("28,pink,{},#000000,加", text)}}});
    EXPECT_EQ(Game().Config().LevelPropertyToHpSetDic.at(28).color.ToHex(), hex) << text;
  }

  // The weights add up to 0, by which nothing can be divided; the list stays empty and start-up
  // goes on.
  Start({.config = {{"NaturalGiftRate", "1,-1"}}});
  EXPECT_THAT(Game().Config().NaturalGiftQualityRates, IsEmpty());
}

TEST_F(GameTablesTest, AConfigurationErrorStopsStartUpAndNamesItsKey) {
  // A bare 99 in HPSet was skipped above, but an entry of four fields is an error, and so is a
  // property that is listed twice.
  const std::pair<std::string, test::Tables> cases[] = {
      {"MaxNaturalGiftSlot", {.config = {{"MaxNaturalGiftSlot", std::nullopt}}}},
      {"InitNaturalGiftFilter", {.config = {{"InitNaturalGiftFilter", "many"}}}},
      {"NaturalGiftRate", {.config = {{"NaturalGiftRate", "1,,2"}}}},
      {"EveryLookAdGetDiamond", {.config = {{"EveryLookAdGetDiamond", "10"}}}},
      {"HPSet", {.config = {{"HPSet", "7,qiyan,#fff,#000"}}}},
      {"HPSet", {.config = {{"HPSet", "7,a,b,c,d;7,a,b,c,d"}}}},
      {"NarrationStruct", {.narrations = ""}},
  };
  for (const auto& [key, tables] : cases) {
    UseTables(tables);
    const std::optional<ConfigError> error = Game().InitData(1);
    ASSERT_TRUE(error) << key;
    EXPECT_EQ(error->Key(), key);
    // Exactly one error may be logged, and start-up must end before the save is loaded or the
    // levels are called.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key)));
    EXPECT_FALSE(Game().HasFileData());
    EXPECT_THAT(Levels().calls, IsEmpty());
  }
}

TEST_F(GameTablesTest, UnlockFormulasFollowTheSaveRecord) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"game_round>=3", {3, 4}},
      {" Game_Round <= 1 ", {0, 1}},
      {"game_round/=2&game_round>0", {1, 3, 4}},
      {"game_round=2|game_random_round=2", {2, 4}},
      {"!(game_round<4)", {4}},
      {"game_round>=x", {}},
      {"rounds>0", {}},
  };
  for (const auto& [formula, expected] : cases) {
    Start({.config = {{"SetPanelEventFightButtonUnlock", formula}}});
    std::vector<int> unlockedAt;
    for (int halves = 0; halves < 5; ++halves) {
      Save().GameCount = halves;
      // The counters run apart to show which one a formula reads: over the five steps the random
      // count is 0, 0, 1, 1, 2. So in game_round=2|game_random_round=2 the first term holds at 2
      // and the second at 4.
      Save().GameRundomCount = halves / 2;
      if (Game().SetPanelEventFightButtonUnlockState()) unlockedAt.push_back(halves);
    }
    EXPECT_EQ(unlockedAt, expected) << formula;
  }

  // The bracket is left open: the button stays locked, and the error names the configuration key.
  Start({.config = {{"SetPanelAddTagButtonUnlock", "(game_round>=0"}}});
  EXPECT_FALSE(Game().SetPanelAddTagButtonUnlockState());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SetPanelAddTagButtonUnlock")));
}

}  // namespace
