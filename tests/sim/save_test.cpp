/*
 * Drives the player's record through its whole life: first start, loading, upgrades between
 * versions, damage, failed writes, awards and gifts. Most tests place a text in the preference
 * store, start the game on it and compare the live record with FullRecord key by key. Starting
 * again is how they tell what was really saved from what was only in memory. The tests of damage
 * also check what the player is told and that the damaged text survives elsewhere.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <tuple>

#include "engine/application/preferences.h"
#include "engine/core/time.h"
#include "engine/disk/files.h"
#include "framework/badges/red_pointer_manager.h"
#include "framework/json/value.h"
#include "sim_support/sim.h"

using namespace std::chrono_literals;
using engine::Preferences;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Every key, in stored order.
constexpr const char* FullRecord =
    R"({"FileVersion":3,"GameCount":5,"GameRundomCount":4,"NaturalGiftIds":[302,399],"EventAllPassIds":["a","b","x"],)"
    R"("LastOutInTendency":-1,"LastCognitionTendency":2,"LookAdCount":6,"ShareCount":7,"DiamondCount":8,)"
    R"("GetRootAwardTime":-8583000000000000001,"GetDayFirstShareAwardTime":-8583000000000000002,)"
    R"("LastShareTime":-8583000000000000003,"CurrentFreeUpdateTagCount":1,"Tipped":true,"UseRedFlowerCount":9,)"
    R"("RedFlowerCount":10,"SteamTipped":true,"NaturalGiftIds_RedPoint":[399,302],)"
    R"("EventPlayCounts":[{"EventID":"a1","Count":1},{"EventID":"a","Count":2}],)"
    R"("FightRecords":[{"Null":true,"Sex":1,"PlayerIdentity":2,"NaturalGifts":[301],"RelativeIdentity":201,)"
    R"("FightDatas":[{"HomeAndAway":1,"NarrationId":-1,"EventDataIds":["a"]}],"Mood":4,"NB":5,"Money":6,)"
    R"("EndRound":7,"CustomEvent":9007199254740993}],)"
    R"("EventProgresses":[{"EventID":"x","EventPassIds":["x"],"AskSelectIds":[]},)"
    R"({"EventID":"a","EventPassIds":["a","x"],"AskSelectIds":["x.0"]},)"
    R"({"EventID":"b","EventPassIds":["b"],"AskSelectIds":[]}],)"
    R"("EventCounts":[{"ID":"x","Count":1},{"ID":"a1","Count":3}],)"
    R"("RelativeIdentitieCounts":[{"ID":299,"Count":1},{"ID":201,"Count":2}],"PropertyDatas":[{"ID":30,"Value":1}],)"
    R"("HasGetRedemptionCodes":["Koi"],"NarrationCounts":[{"ID":9,"Count":1},{"ID":1,"Count":2}],)"
    R"("SaveCustomEvents":[11],"LikeCustomEvents":[12],"EveryLookAdGetDiamondTimes":[-8583000000000000004]})";

class SaveTest : public test::SimTest {
 protected:
  SaveTest() {
    // Event a leads to a1, while no event leads to stray, so stray has no top event. Talent 302
    // sorts before 301, and 303 is owned only once its condition holds. The tables are set before
    // any start, because the starts in the tests read them.
    UseTables({.config = {{"ClearFileVersion", "3"}, {"DayFirstShare_AwardCount", "20"}},
               .events = R"([{"ID": "a", "UpdateParamData": "x", "Next": "a1"}, {"ID": "b"}])",
               .followUps = R"([{"ID": "a1", "UpdateParamData": "x;y;z"}, {"ID": "stray", "UpdateParamData": "x"}])",
               .narrations = R"([{"ID": 1}])",
               .talents = R"([{"ID": 301, "Order": 2}, {"ID": 302, "Order": 1},
                              {"ID": 303, "Order": 3, "Name": "锦鲤", "UnlockCondition": "[27]>0", "GetRate": 1}])"});
  }

  // Stands for a record left by an earlier run. The text must be in the store before Start, which
  // reads it. A file version equal to the record's leaves the content alone, and a higher one
  // prunes or clears it.
  void StartOn(const std::string& stored, int fileVersion) {
    Restart();
    Preferences::Instance().SetString("FileData", stored);
    Start(fileVersion);
  }

  void StartAgain() {
    Restart();
    Start();
  }

  // Reads the live record's serialised form, not what is on disk. To prove that something was
  // saved, a test has to start again first.
  std::string Stored(const char* key) { return Corvane::Json::Value::Parse(Save().ToJson()).At(key).ToText(); }

  // The keys whose values are no longer those of FullRecord.
  std::string Changed() {
    const auto before = Corvane::Json::Value::Parse(FullRecord);
    // Differences come in the order of FullRecord's keys, each followed by a space, so expected
    // texts end with a space too.
    std::string changed;
    for (const auto& [key, value] : before.AsObject()) {
      if (Stored(key.c_str()) != value.ToText()) changed += key + "=" + Stored(key.c_str()) + " ";
    }
    return changed;
  }

  static int Badges(int talentId) {
    return RedPointerManager::Instance().GetRedPointerMsgCount(RedPointerType::天赋面板_天赋项,
                                                               "NaturalGift," + std::to_string(talentId));
  }
};

TEST_F(SaveTest, AFirstStartOwnsTheUnconditionalTalentsAndWritesNothing) {
  Start(7);
  // 303 is missing because its unlock condition does not hold yet, and the order follows the
  // talents' Order, not their ids.
  EXPECT_THAT(Save().NaturalGiftIds, ElementsAre(302, 301));
  EXPECT_EQ(Save().FileVersion, 7);
  EXPECT_FALSE(Preferences::Instance().HasKey("FileData"));
}

TEST_F(SaveTest, TheStoredFormComesBackByteForByte) {
  StartOn(FullRecord, 3);
  // The text that StartOn placed is removed, so what is found below can only have been written by
  // Save.
  Preferences::Instance().DeleteAll();
  Game().Save();
  EXPECT_EQ(Preferences::Instance().GetString("FileData"), FullRecord);
  // This number is 2^53 + 1, which a double cannot hold; it would come back as 9007199254740992.
  EXPECT_THAT(engine::ReadFile(dataDir.Path() / Preferences::FileName).value(), HasSubstr("9007199254740993"));
  EXPECT_EQ(Badges(302), 1);

  // Unknown keys and a null list are accepted without a complaint, and a version above the game's
  // own is kept instead of being lowered.
  StartOn(R"({"FileVersion": 9, "Unknown": {}, "DiamondCount": 3, "EventCounts": null})", 1);
  EXPECT_EQ(Save().DiamondCount, 3);
  EXPECT_EQ(Save().FileVersion, 9);
}

// A badge costs a thousand times its id, so a long list of ids that no talent has must not become badges.
TEST_F(SaveTest, OnlyATalentThatTheTablesHaveGetsABadge) {
  StartOn(R"({"FileVersion":3,"NaturalGiftIds_RedPoint":[302,399,399,-1]})", 3);
  EXPECT_THAT((std::vector{Badges(302), Badges(399), Badges(-1)}), ElementsAre(1, 0, 0));
  // The versions are equal, so nothing is pruned: ids without a talent stay in the record and
  // merely get no badge.
  EXPECT_EQ(Stored("NaturalGiftIds_RedPoint"), "[302,399,399,-1]");
}

TEST_F(SaveTest, AnUpgradePrunesWhatTheTablesLost) {
  // Version 3 is not below ClearFileVersion 3, so this upgrade prunes instead of clearing. Entries
  // go when the tables lack their id. Play counts stay only for top events, which costs a1 its
  // entry there, but not in EventCounts. "a" leaves EventAllPassIds although it exists, and its
  // progress does not list its follow-up a1. Chosen answers are not pruned, so "x.0" stays.
  StartOn(FullRecord, 5);
  EXPECT_EQ(Changed(), R"(FileVersion=5 NaturalGiftIds=[302] EventAllPassIds=["b"] NaturalGiftIds_RedPoint=[302] )"
                       R"(EventPlayCounts=[{"EventID":"a","Count":2}] )"
                       R"(EventProgresses=[{"EventID":"a","EventPassIds":["a"],"AskSelectIds":["x.0"]},)"
                       R"({"EventID":"b","EventPassIds":["b"],"AskSelectIds":[]}] EventCounts=[{"ID":"a1","Count":3}] )"
                       R"(RelativeIdentitieCounts=[{"ID":201,"Count":2}] NarrationCounts=[{"ID":1,"Count":2}] )");
  // Pruning moved "a" from second to first place in the list, and the lookup must still find its
  // count.
  EXPECT_EQ(Save().GetEventPlayCount("a"), 2);
}

TEST_F(SaveTest, AnUpgradeFromBeforeTheClearVersionForgetsAllPlay) {
  // The first 16 characters are the opening brace and the version member. Version 2 is below
  // ClearFileVersion 3, so play history and talents are emptied, while currencies, fight records,
  // property values and redeemed codes remain.
  StartOn(std::string(FullRecord).replace(0, 16, R"({"FileVersion":2)"), 5);
  EXPECT_EQ(Changed(),
            "FileVersion=5 GameCount=0 GameRundomCount=0 NaturalGiftIds=[] EventAllPassIds=[] "
            "NaturalGiftIds_RedPoint=[] EventPlayCounts=[] EventProgresses=[] EventCounts=[] "
            "RelativeIdentitieCounts=[] NarrationCounts=[] ");
}

TEST_F(SaveTest, TheDebugResetKeepsFlowersGiftsAndLevels) {
  StartOn(FullRecord, 3);
  Game().ClearFileData();
  // Comparing after another start shows that the reset itself was saved. The talents stay empty
  // too: the unconditional ones are not handed out again to a record that already exists.
  StartAgain();
  EXPECT_EQ(Changed(),
            "GameCount=0 NaturalGiftIds=[] EventAllPassIds=[] LastOutInTendency=0 LastCognitionTendency=0 "
            "LookAdCount=0 ShareCount=0 DiamondCount=0 GetRootAwardTime=0 GetDayFirstShareAwardTime=0 LastShareTime=0 "
            "CurrentFreeUpdateTagCount=0 NaturalGiftIds_RedPoint=[] EventPlayCounts=[] FightRecords=[] "
            "EventProgresses=[] RelativeIdentitieCounts=[] NarrationCounts=[] ");
}

TEST_F(SaveTest, AnUnreadableRecordIsKeptAsideAndThePlayerIsTold) {
  const std::vector<std::string> broken{R"({"DiamondCount":5)", "null", "[]"};
  for (const std::string& text : broken) {
    // The second start meets the same text again. It warns again but makes no second copy, which
    // is why the three texts are found below under the numbers 1 to 3.
    for (int start = 0; start < 2; ++start) {
      StartOn(text, 1);
      EXPECT_THAT(TakeErrors(), SizeIs(1)) << text;
      EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档无法读取")));
    }
    EXPECT_THAT(Save().NaturalGiftIds, SizeIs(2));
    // Saving replaces the unreadable record, so the next start has nothing to report.
    Game().Save();
  }
  StartAgain();
  for (int number = 0; const std::string& text : broken) {
    EXPECT_EQ(Preferences::Instance().GetString(fmt::format("FileData.unreadable-{}", ++number)), text);
  }
  EXPECT_THAT(Screens().tips, IsEmpty());

  Restart();
  // Here the store's whole file is broken, not just the record inside it, and the player gets the
  // same message.
  ASSERT_TRUE(engine::ReplaceFile(dataDir.Path() / Preferences::FileName, "{"));
  Start();
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档无法读取")));
}

// The player is not told that the record was kept aside while it still stands in the way of every save.
TEST_F(SaveTest, ARecordThatCannotBeMovedAsideIsToldSo) {
  const std::filesystem::path file = dataDir.Path() / Preferences::FileName;
  Restart();
  std::filesystem::remove(file);
  // A pipe stands where the file should be, so the path exists but holds no readable record.
  // Without write permission on the directory it cannot be renamed either.
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  const auto writable = std::filesystem::status(dataDir.Path()).permissions();
  std::filesystem::permissions(dataDir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    // Permission bits do not stop a process running as root, so the start has to run without that
    // privilege.
    const test::NoPermissionOverride asThePlayer;
    Start();
  }
  // The directory must be writable again before anything can be created or deleted in it.
  std::filesystem::permissions(dataDir.Path(), writable);
  std::ignore = TakeErrors();
  EXPECT_THAT(Screens().tips, Contains("存档无法读取，也无法移开；移开之前，改动不会存下"));
  EXPECT_THAT(Screens().tips, Not(Contains(HasSubstr("已另行保留"))));
}

TEST_F(SaveTest, ARecordThatCannotBeWrittenIsToldOnceAndWrittenWhenThereIsRoom) {
  Start();
  // The record is a JSON string inside the store's JSON file, so its quotes appear there with
  // backslashes. The raw strings below contain those backslashes.
  const auto onDisk = [this] { return engine::ReadFile(dataDir.Path() / Preferences::FileName).value_or(""); };
  // Each round adds 5 + 1 diamonds, giving 6 and then 12. The second round shows that a new
  // failure after a recovery is told again.
  for (const int diamonds : {6, 12}) {
    {
      const test::FullDisk full;
      Game().GetDiamond(5);
      Game().GetDiamond(1);
      // Two failed writes and half a minute of waiting still produce just one message.
      StepSeconds(30);
    }
    EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档无法写入")));
    EXPECT_THAT(onDisk(), Not(HasSubstr(fmt::format(R"(\"DiamondCount\":{})", diamonds))));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    // No further change is made here: the pending record is written by the passing of time alone.
    StepSeconds(30);
    EXPECT_THAT(onDisk(), HasSubstr(fmt::format(R"(\"DiamondCount\":{})", diamonds)));
    EXPECT_TRUE(Logged("存档已补存"));
    Screens().tips.clear();
  }
}

// Read as 0, an unreadable version would send the record through the upgrade, which here would empty it.
TEST_F(SaveTest, AVersionThatCannotBeReadIsTakenAsTheCurrentOne) {
  StartOn(std::string(FullRecord).replace(0, 16, R"({"FileVersion":"3")"), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FileVersion")));
  EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档有部分内容无法读取")));
  // Texts are compared, so the version is back as the number 3 and no longer as a string.
  EXPECT_EQ(Changed(), "");
}

// The reader stops at a depth that is far beyond any record's; what goes deeper costs only its own field.
TEST_F(SaveTest, AFieldNestedTooDeeplyCostsOnlyItself) {
  constexpr int Depth = 100'000;
  const std::string deep = std::string(Depth, '[') + std::string(Depth, ']');
  const std::string record(FullRecord);
  // The closing brace is cut off so that another member can be appended.
  StartOn(record.substr(0, record.size() - 1) + R"(,"Unknown":)" + deep + "}", 3);
  EXPECT_THAT(Screens().tips, IsEmpty()) << "an unknown field is ignored as ever";
  EXPECT_EQ(Changed(), "");

  const std::string counts = R"("EventCounts":[{"ID":"x","Count":1},{"ID":"a1","Count":3}])";
  StartOn(std::string(record).replace(record.find(counts), counts.size(), R"("EventCounts":)" + deep), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EventCounts")));
  EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档有部分内容无法读取")));
  EXPECT_EQ(Changed(), "EventCounts=[] ");
}

// The store keeps every other key; the record is kept aside in its copy of the file, and the player is told.
TEST_F(SaveTest, ARecordThatTheStoreCannotHoldIsToldAndKeptAside) {
  const std::filesystem::path file = dataDir.Path() / Preferences::FileName;
  Restart();
  // The record is an object here, where the store expects a string. The copy is therefore a file
  // beside the store's own, not a key within it.
  ASSERT_TRUE(engine::ReplaceFile(file, R"({"FileData": {"DiamondCount": 3}, "Other": "kept"})"));
  Start(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FileData")));
  EXPECT_THAT(Screens().tips, ElementsAre("存档无法读取，已另行保留，这次从头开始"));
  EXPECT_EQ(Preferences::Instance().GetString("Other"), "kept");
  EXPECT_THAT(engine::ReadFile(file.string() + ".unreadable-1").value(), HasSubstr("DiamondCount"));
}

// The game writes into the preference store; a store that a test puts in its place takes every write from then on.
TEST_F(SaveTest, AStoreInPlaceOfThePreferencesTakesEveryWrite) {
  Start();
  const auto onDisk = [this] { return engine::ReadFile(dataDir.Path() / Preferences::FileName).value_or(""); };
  Game().GetDiamond(5);
  EXPECT_THAT(onDisk(), HasSubstr(R"(\"DiamondCount\":5)"));

  const auto store = std::make_shared<test::UnwrittenSaves>();
  // From here on the file must stay at 5 diamonds, while the live record goes on to 5 + 5 - 1 = 9.
  test::ControllerSeams::UseStore(Game(), store);
  Game().GetDiamond(5);
  Game().UseDiamond(1);
  EXPECT_EQ(store->writes, 2);
  EXPECT_THAT(onDisk(), HasSubstr(R"(\"DiamondCount\":5)"));
  EXPECT_EQ(Save().DiamondCount, 9);
}

TEST_F(SaveTest, AFieldThatCannotBeReadCostsOnlyItselfAndThePlayerIsTold) {
  using Spoilt = std::vector<std::pair<std::string, std::string>>;  // Keys of FullRecord and their new values.
  // A wrong type, a fraction or a number beyond int turns a single value into 0. In a list only
  // the unreadable elements go, and an object with one bad field is dropped whole instead of being
  // kept with a count of 0.
  const std::vector<std::pair<Spoilt, std::string>> cases{
      {{{"GameCount", R"("2")"}}, "GameCount=0"},
      {{{"ShareCount", "1.5"}, {"LookAdCount", "99999999999"}}, "LookAdCount=0 ShareCount=0"},
      {{{"NaturalGiftIds", R"([302,1.5,"x",null,301])"}}, "NaturalGiftIds=[302,301]"},
      {{{"EventCounts", R"([{"ID":"x","Count":"1"},{"ID":"a1","Count":3}])"}},
       R"(EventCounts=[{"ID":"a1","Count":3}])"},
  };
  const auto record = Corvane::Json::Value::Parse(FullRecord);
  for (const auto& [spoilt, changed] : cases) {
    std::string text = FullRecord;
    for (const auto& [key, value] : spoilt) {
      // The member is rebuilt from the parsed value and must match FullRecord byte for byte. If it
      // were not found, replace would throw.
      const std::string member = fmt::format(R"("{}":{})", key, record.At(key).ToText());
      text.replace(text.find(member), member.size(), fmt::format(R"("{}":{})", key, value));
    }
    for (int start = 0; start < 2; ++start) {
      StartOn(text, 3);
      // Both starts name the same key, so an identical text is not kept twice.
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("原文已保留为[FileData.unreadable-1]"))) << text;
      EXPECT_THAT(Screens().tips, ElementsAre("存档有部分内容无法读取，原样另行保留，这部分从头开始，其余进度照旧"));
    }
    EXPECT_EQ(Changed(), changed + " ");
    EXPECT_EQ(Preferences::Instance().GetString("FileData.unreadable-1"), text);
    Game().Save();
    StartAgain();
    EXPECT_THAT(Screens().tips, IsEmpty());
    // Frees the number 1, which the next case expects for its own text.
    Preferences::Instance().DeleteKey("FileData.unreadable-1");
  }

  // A byte that is no UTF-8 costs only the character that it stood for, in the record and in the store's file.
  std::string broken = std::string(FullRecord).replace(std::string_view(FullRecord).find("Koi"), 3, "Ko\xFFi");
  StartOn(broken, 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("无效的UTF-8字节")));
  EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档有部分内容无法读取")));
  EXPECT_EQ(Changed(), "HasGetRedemptionCodes=[\"Ko\uFFFDi\"] ");

  // Escapes the quotes so that the record can stand inside a JSON string. An insertion at position
  // 1 moves the quote to 2, and adding 2 continues at 3, past it. The record has no backslashes of
  // its own that would need the same.
  for (std::size_t at = 0; (at = broken.find('"', at)) != std::string::npos; at += 2) broken.insert(at, "\\");
  const std::filesystem::path file = dataDir.Path() / Preferences::FileName;
  Restart();
  ASSERT_TRUE(engine::ReplaceFile(file, R"({"FileData": ")" + broken + "\"}"));
  Start(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("已将它保留为")));
  EXPECT_THAT(Screens().tips, ElementsAre(HasSubstr("存档有部分内容无法读取")));
  EXPECT_EQ(Changed(), "HasGetRedemptionCodes=[\"Ko\uFFFDi\"] ");
  EXPECT_THAT(engine::ReadFile(file.string() + ".unreadable-1").value(), HasSubstr("Ko\xFFi"));
}

TEST_F(SaveTest, ProgressIsKeptUnderTheTopEventAndUnknownIdsAreIgnored) {
  Start();
  const auto& events = Game().Tables().EventDataDic;
  // Two rounds show which calls accumulate: counts reach 2, while passed events and chosen answers
  // are listed once. GetNarration is true only the first time.
  for (int twice = 0; twice < 2; ++twice) {
    for (const char* id : {"a1", "stray", "unknown"}) Save().PassEvent(id);
    for (const char* id : {"a", "unknown"}) Save().AddEventPlayCount(id);
    for (const int id : {201, 299}) Save().MeetRelativeIdentitie(id);
    Save().SelectAsk(events.at("a1").AskCollection()[2]);
    Save().SelectAsk(events.at("stray").AskCollection()[0]);
    EXPECT_EQ(Save().GetNarration(77), twice == 0);
  }
  // Asking for a count creates an entry of 0 even for an id that the tables lack, which is why
  // "asked" appears in the list below. AddEventPlayCount ignores such ids.
  EXPECT_EQ(Save().GetEventPlayCount("asked"), 0);

  EXPECT_EQ(Stored("EventProgresses"), R"([{"EventID":"a","EventPassIds":["a1"],"AskSelectIds":["a1.2"]}])");
  EXPECT_EQ(Stored("EventCounts"), R"([{"ID":"a1","Count":2}])");
  EXPECT_EQ(Stored("EventPlayCounts"), R"([{"EventID":"a","Count":2},{"EventID":"asked","Count":0}])");
  EXPECT_EQ(Stored("RelativeIdentitieCounts"), R"([{"ID":201,"Count":2}])");
  EXPECT_TRUE(Save().IsPassedEvent("a1") && !Save().IsPassedEvent("a"));
  EXPECT_TRUE(Save().IsSelectedAsk(events.at("a1").AskCollection()[2]));
  EXPECT_FALSE(Save().IsSelectedAsk(events.at("a1").AskCollection()[1]));
}

// The kept record reads the tables and saves where it is kept. A record put in its place is kept there, as a test's
// new player is; a copy of it is kept nowhere, and cannot give a gift that would never be saved.
TEST_F(SaveTest, ARecordPutInPlaceOfTheKeptOneIsKeptThereAndACopyIsNot) {
  Start();
  // The new record must take over the link to the tables and the store: the play count needs the
  // first, and the saved 2 + 5 = 7 diamonds need the second.
  Save() = FileData::FromJson(R"({"DiamondCount": 2})");
  Save().AddEventPlayCount("a");
  EXPECT_EQ(Save().GetEventPlayCount("a"), 1);
  const RedemptionCodeStruct row{.ID = "pack", .Value = "1,5"};
  Save().GetRedemptionCode(row);
  EXPECT_THAT(Preferences::Instance().GetString("FileData"), HasSubstr(R"("DiamondCount":7)"));

  FileData copy = Save();
  copy.AddEventPlayCount("b");
  // The tables do have "b", but the copy is not linked to them and so counts nothing.
  EXPECT_EQ(copy.GetEventPlayCount("b"), 0);
  // The refusal comes before any change, so neither diamonds nor the code are added to the copy.
  EXPECT_THROW(copy.GetRedemptionCode({.ID = "other", .Value = "1,5"}), std::logic_error);
  EXPECT_EQ(copy.DiamondCount, 7);
  EXPECT_THAT(copy.HasGetRedemptionCodes, ElementsAre("pack"));
}

TEST_F(SaveTest, CurrenciesAreSpentOnlyWhenOwned) {
  // No record is loaded before the start, so even spending nothing is refused.
  EXPECT_FALSE(Game().UseDiamond(0));
  Start();
  Game().GetDiamond(10);
  Game().GetRedFlower(2);
  EXPECT_FALSE(Game().UseDiamond(11) || Game().UseRedFlower(3));
  EXPECT_TRUE(Game().UseDiamond(4) && Game().UseRedFlower(2));
  // There is no call to Save here, so the amounts survive only because each change writes itself.
  // The refused attempts took nothing.
  StartAgain();
  EXPECT_THAT((std::vector{Save().DiamondCount, Save().RedFlowerCount, Save().UseRedFlowerCount}),
              ElementsAre(6, 0, 2));
}

TEST_F(SaveTest, DailyAwardsFollowTheLocalCalendar) {
  Start();
  const auto awardAt = [this](std::chrono::minutes utcTime) {
    engine::WallClock::Set(std::chrono::sys_days(2027y / 2 / 6) + utcTime, 8h);
    Game().GetDayFirstShareAward();
    Game().GetRootAward();
    return Save().DiamondCount;
  };
  // With the clock at UTC+8 this is 23:59 on 6 February. The share award is 20 and the other one
  // 1, so each new day adds 21.
  EXPECT_EQ(awardAt(15h + 59min), 21);
  EXPECT_EQ(awardAt(16h + 1min), 42);  // Midnight in China.
  EXPECT_EQ(Stored("GetRootAwardTime"), "-8583996772254775808");
  // It is a new day in UTC but 08:01 on the same local day, so nothing is added.
  EXPECT_EQ(awardAt(24h + 1min), 42);
}

TEST_F(SaveTest, DiamondsForAdsHaveADailyLimitThatSurvivesARestart) {
  Start();
  // The fourth ad goes beyond the limit of 3 and pays nothing, which leaves 3 × 10 = 30.
  for (int ad = 0; ad < 4; ++ad) Save().LookAdGetDiamond(10, 3);
  Game().Save();
  StartAgain();
  Save().LookAdGetDiamond(10, 3);
  EXPECT_EQ(Save().TodayLookAdGetDiamondNumbers(), 3);
  EXPECT_EQ(Save().DiamondCount, 30);

  engine::WallClock::Set(engine::WallClock::Now() + 12h, 8h);
  for (int ad = 0; ad < 4; ++ad) Save().LookAdGetDiamond(10, 3);
  EXPECT_EQ(Save().DiamondCount, 60);
  // Six ads were paid in total but only four times remain, so the list does not grow with every
  // ad.
  EXPECT_THAT(Save().EveryLookAdGetDiamondTimes, SizeIs(4));
}

TEST_F(SaveTest, TheRecordsViewHasOnlyItsOwnPropertiesAndRefusesToBeALife) {
  Start();
  // This makes talent 303's condition hold, so the update further down adds it.
  Save().ShareCount = 1;
  FileDataTransfer view = Save().GetFileDataTransfer();
  EXPECT_EQ(view.TryGetProperty(RunningData::Mood), std::nullopt);
  // Mood has no value in the view until it is written, and 500 is kept as it is. Property 99 is
  // unknown to the view, and writing it is ignored without an error.
  view.SetProperty(RunningData::Mood, 500);
  view.SetProperty(99, 1);
  EXPECT_EQ(view.TryGetProperty(RunningData::Mood), 500);
  EXPECT_EQ(view.TryGetProperty(99), std::nullopt);
  EXPECT_THAT([&] { view.AddEventData("a"); },
              testing::ThrowsMessage<std::logic_error>("FileDataTransfer类的函数AddEventData不可以使用"));

  Game().UpdateNaturalGift();
  // The view was made before the update and still shows the new talent, so it reads the record
  // instead of a snapshot.
  EXPECT_THAT(view.NaturalGifts(), ElementsAre(302, 301, 303));
  Game().AddNaturalGiftRedPoint(303);
  EXPECT_EQ(Badges(303), 1);
  Game().SetNaturalGiftRedPoint(303);
  Game().AddNaturalGiftRedPoint(303);
  // Badge messages add up, but the record lists the id once.
  EXPECT_EQ(Badges(303), 2);
  EXPECT_THAT(Save().NaturalGiftIds_RedPoint, ElementsAre(303));
}

TEST_F(SaveTest, AGiftRowGivesEveryAwardAndShowsThemInTurn) {
  Start();
  // Items read as kind, then amount or id, then an optional text. In the text {0} is the amount
  // times 3 and doubled braces stand for single ones; a text with a bad placeholder is shown as
  // written. The empty item and kind 7 give nothing.
  const RedemptionCodeStruct row{.ID = "pack", .Value = "1,5;4,2,{{花}}{0}朵;2,303;3,30,2,龙;100;7,1;;1,1,坏{1}"};
  Save().GetRedemptionCode(row, 3);
  EXPECT_THAT(Screens().popUps, ElementsAre("钻石X15"));
  for (int popUp = 0; popUp < 6; ++popUp) Screens().ClosePopUp();
  EXPECT_THAT(Screens().popUps, ElementsAre("钻石X15", "{花}6朵", "锦鲤", "龙", "解锁自定义关卡权限", "坏{1}"));
  EXPECT_EQ(Levels().calls.back(), "unlock");

  StartAgain();
  // The code is already in the saved record, so this call adds nothing: diamonds stay at 5 × 3 + 1
  // × 3 = 18. Property 30 is 2, not 6, because the multiplier does not apply to it.
  Save().GetRedemptionCode(row, 3);
  EXPECT_THAT((std::vector{Save().DiamondCount, Save().RedFlowerCount, Badges(303)}), ElementsAre(18, 6, 1));
  EXPECT_EQ(Stored("PropertyDatas"), R"([{"ID":30,"Value":2}])");
}

TEST_F(SaveTest, ARefusedTalentEndsItsRowAndAnIncompleteItemIsSkipped) {
  Start();
  ShowSteps steps;
  // Talent 301 is already owned, so the row stops there: the 1 diamond before it stays, the 10
  // after it are not given, and no step is left to show. The code is recorded all the same.
  Save().GetRedemptionCode({.ID = "a", .Value = "1,1;2,301;1,10"}, 1, true, &steps);
  Save().GetRedemptionCode({.ID = "a", .Value = "2,399"}, 1, true, &steps);
  EXPECT_THAT(Screens().tips, ElementsAre("天赋已经领取", "要领取天赋不存在"));
  EXPECT_EQ(Save().DiamondCount, 1);
  EXPECT_THAT(steps, IsEmpty());

  // The items "1" and "2" lack their value and are skipped, as is "3,30". 2000000000 × 2 does not
  // fit an int and stops at 2147483647.
  Save().GetRedemptionCode({.ID = "b", .Value = "1;3,30;2;4,2000000000"}, 2, true, &steps);
  EXPECT_TRUE(Logged("礼包[b]的奖励缺少参数：3,30"));
  EXPECT_THAT(Save().HasGetRedemptionCodes, ElementsAre("a", "a", "b"));
  EXPECT_THAT(Screens().popUps, IsEmpty());
  // With a step list passed in, awards are collected instead of shown, so the pop-up appears only
  // now.
  ShowInTurn(steps);
  EXPECT_THAT(Screens().popUps, ElementsAre("小红花X2147483647"));
}

}  // namespace
