/*
 * Checks how the level model stores, reads, prunes and plays a level, which links it allows and
 * what it announces. Several tests describe a level as a small graph: Linked builds the model from
 * ids and `Next` texts, and LinksOf reads the graph back so that it can be compared as a plain
 * list. GetJson is more than a read, since afterwards the model's own events are the pruned and
 * reordered ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "levels/model/custom_event_data.h"
#include "levels/model/custom_event_json_data.h"
#include "sim_support/sim.h"

namespace {

using testing::ElementsAre;
using Links = std::vector<std::pair<std::string, std::string>>;  // Each event's id and its `Next`.

using LevelModelTest = test::SimTest;

LevelModel Linked(const Links& events) {
  LevelModel level;
  for (const auto& [id, next] : events) {
    // Gives one choice more than there are semicolons, so "c;b" gets "x;", two choices of which
    // the first has a title. An empty `Next` means no choices at all, while ";" means two without
    // a link.
    const std::string choices = next.empty() ? "" : "x" + std::string(std::ranges::count(next, ';'), ';');
    level.AddEvent({.ID = id, .UpdateParamData = choices, .Next = next});
  }
  return level;
}

// Takes the links from the choices, not from the row's `Next`, so it shows what the parsed event
// really holds.
Links LinksOf(const auto& events) {
  Links links;
  for (const auto& event : events) {
    std::vector<std::string> next;
    for (const EventData::Ask& ask : event->AskCollection()) next.push_back(ask.NextEventID);
    links.emplace_back(event->EventStruct.ID, fmt::format("{}", fmt::join(next, ";")));
  }
  return links;
}

TEST_F(LevelModelTest, ANewLevelIsWrittenInItsStoredForm) {
  Start();
  const LevelRecord record = FileData::CustomEventData::New();
  EXPECT_EQ(record->EventName, "未命名作战");
  EXPECT_EQ(record->EventJson, R"({"RelativeIdentities":201,"EventStructs":[]})");
  EXPECT_THAT(LevelModel::NewEventRow("ann", 7).ID, testing::MatchesRegex("ann-[0-9]{19}-7"));

  const auto level = LevelModel::Read(record->EventJson);
  // The reference is used again after the second AddEvent, so an event must not move when the list
  // grows.
  EventData& event = *level->AddEvent({.ID = "a", .Name = "开场"});
  level->AddEvent({.ID = "b"});
  event.UpdateQuestion({{TalkLine::Player, "x"}, {TalkLine::Relative, "a//[DENG]b"}});
  event.UpdateAsk(
      {{event, "点击编辑选项^^^^^^", ""}, {event, "走^[301]=1^[4]+5^需要[厚脸皮]^答^ding", "b"}, {event, "留", ""}});
  // Lines are stored behind a digit for their speaker, here 0 for the player and 1 for the
  // relative. Each choice is padded to seven parts, so "留" gets six '^', and the parts "答" and
  // "ding" are not stored. The link to "b" moves to `Next`, and without it "b" would be pruned.
  EXPECT_THAT(level->GetJson(),
              testing::StartsWith(
                  R"({"RelativeIdentities":201,"EventStructs":[{"ID":"a","Name":"开场","TriggerParamData":"",)"
                  R"("FindType":3,"ListSpecialParam":"","FineWork":false,"TendencyParamData":"","SelectRateParam":"",)"
                  R"("SpecialSelect":"","LevelPropertyType":0,"LevelPropertyInitValue":0,"RedFlowerFixProperty":0,)"
                  R"("Order":0,"Question":"0x=1a//[DENG]b",)"
                  R"("UpdateParamData":"点击编辑选项^^^^^^;走^[301]=1^[4]+5^需要[厚脸皮]^^^;留^^^^^^",)"
                  R"("Explan":"","PriorityLevel":1,"Next":";b;","Aside":0,"hidden":"","PopUpMsg":""},{"ID":"b",)"));
  EXPECT_EQ(level->GetEventStruct("b")->PriorityLevel, 0);
}

TEST_F(LevelModelTest, SeparatorsThatAPlayerTypesSurviveTheWayToPlay) {
  LevelModel level = Linked({{"a", "b;"}, {"b", ""}});
  level.EventDatas[0]->UpdateQuestion({{TalkLine::Narrator, "1+1=2"}});
  level.EventDatas[0]->AskCollection()[0].UpdateAskTitle("^_^;");

  const auto read = LevelModel::Read(level.GetJson());
  const auto played = read->EventsForPlay();
  // '=' separates lines, so a typed one is stored as "//[DENG]" and turned back for play. In a
  // choice's title the separators become full-width characters instead.
  EXPECT_EQ(played[0]->Questions()[0].key, "1+1=2");
  EXPECT_EQ(played[0]->AskCollection()[0].AskTitle, "＾_＾；");
  // The choice must point to the played copy of its event, not to the event in the model that was
  // read.
  EXPECT_EQ(played[0]->AskCollection()[0].EventData, played[0].get());
  EXPECT_EQ(LinksOf(played), LinksOf(level.EventDatas));
  // Only play undoes the stored form; the model itself keeps it.
  EXPECT_EQ(read->EventDatas[0]->Questions()[0].key, "1+1//[DENG]2");
}

TEST_F(LevelModelTest, WritingPrunesAndOrdersWhilePlayAlsoCutsRings) {
  // Events are ordered by following the choices depth first from the first event: "a" with "c;b"
  // gives a, c, d, b, as d hangs below c. Unreachable events go, links to unknown ids are blanked
  // and the first of two equal ids wins. Play also blanks links that lead back, so a, b, c with c
  // linking to "b;a" ends in ";".
  const struct {
    Links given, written, played;
  } cases[] = {
      {{}, {}, {}},
      {{{"a", ""}, {"b", "a"}}, {{"a", ""}}, {{"a", ""}}},
      {{{"a", "c;b"}, {"b", "d"}, {"d", ""}, {"c", "d"}},
       {{"a", "c;b"}, {"c", "d"}, {"d", ""}, {"b", "d"}},
       {{"a", "c;b"}, {"c", "d"}, {"d", ""}, {"b", "d"}}},
      {{{"a", "lost;b"}, {"b", ""}, {"b", "a"}}, {{"a", ";b"}, {"b", ""}}, {{"a", ";b"}, {"b", ""}}},
      {{{"a", "a;b"}, {"b", "c"}, {"c", "b;a"}},
       {{"a", "a;b"}, {"b", "c"}, {"c", "b;a"}},
       {{"a", ";b"}, {"b", "c"}, {"c", ";"}}},
      {{{"a", ";"}, {"", "a"}}, {{"a", ";"}}, {{"a", ";"}}},
  };
  for (const auto& [given, written, played] : cases) {
    LevelModel level = Linked(given);
    // Runs before GetJson has pruned the model, so play has to manage the pruning without it.
    EXPECT_EQ(LinksOf(level.EventsForPlay()), played);
    EXPECT_EQ(LinksOf(LevelModel::Read(level.GetJson())->EventDatas), written);
    EXPECT_EQ(LinksOf(level.EventDatas), written);
  }
}

TEST_F(LevelModelTest, AnEventCannotPassForOneOfTheTables) {
  Start({.events = R"([{"ID": "ours"}])"});
  const auto played = Linked({{"a", "ours"}, {"ours", "a"}}).EventsForPlay();
  ASSERT_EQ(played.size(), 2U);
  // The event gets another id for play, so the link is compared with that id instead of a fixed
  // text.
  EXPECT_EQ(played[0]->AskCollection()[0].NextEventID, played[1]->EventStruct.ID);

  Save().PassEvent(played[1]->EventStruct.ID);
  Save().SelectAsk(played[1]->AskCollection()[0]);
  // Neither passing the event nor choosing in it may count as progress in the table's event
  // "ours".
  EXPECT_THAT(Save().EventProgresses.Rows(), testing::IsEmpty());
}

TEST_F(LevelModelTest, OnlyAPropertyThatTheGameDrawsAsAGaugeStandsForTheRelative) {
  Start();
  for (const auto& [named, played] : {std::pair(7, 7), {28, 28}, {4, 0}, {99, 0}, {-3, 0}, {0, 0}}) {
    LevelModel level;
    level.AddEvent({.ID = "a", .LevelPropertyType = named, .LevelPropertyInitValue = 3});
    EXPECT_EQ(level.EventsForPlay().at(0)->EventStruct.LevelPropertyType, played) << named;
  }
}

TEST_F(LevelModelTest, OffersOnlyLinksThatCannotLeadBack) {
  const LevelModel level = Linked({{"a", "b"}, {"b", "c"}, {"c", ""}, {"x", "y;lost"}, {"y", "x"}, {"z", "z;a"}});
  // Left out are c itself, a and b, which lead to c, and z, which gets there through a. The ring
  // of x and y never touches c, so both stay on offer.
  EXPECT_EQ(LinksOf(level.LinkTargets("c")), (Links{{"x", "y;lost"}, {"y", "x"}}));
  EXPECT_TRUE(level.CanLink("a", "c"));
  for (const char* refused : {"b", "a", "z", "lost", ""}) EXPECT_FALSE(level.CanLink("b", refused)) << refused;

  // Every rung doubles the number of ways down.
  Links ladder;
  // With two links per rung there are about 2 to the power of 2000 ways down, so the search must
  // visit each event once instead of following each way.
  constexpr int Rungs = 2000;
  for (int rung = 0; rung < Rungs; ++rung) ladder.emplace_back(std::to_string(rung), fmt::format("{0};{0}", rung + 1));
  const LevelModel tall = Linked(ladder);
  EXPECT_TRUE(tall.CanLink("0", "1"));
  EXPECT_FALSE(tall.CanLink(ladder.back().first, "0"));
}

TEST_F(LevelModelTest, AnnouncesEachChangeAfterItIsMade) {
  LevelModel level = Linked({{"a", ""}, {"b", ""}});
  std::vector<std::string> heard;
  const auto listen = [&](const char* what) {
    // The name is captured by value, because this function outlives the call that made it.
    return [&heard, what](LevelModel& model, EventData& event) {
      heard.push_back(
          fmt::format("{} {}{} of {}", what, event.EventStruct.ID, event.EventStruct.Name, model.EventDatas.size()));
    };
  };
  level.OnAddEvent.Subscribe(listen("add"));
  level.OnRemoveEvent.Subscribe(listen("remove"));
  level.OnChangeEventName.Subscribe(listen("name"));
  level.OnChangeLinkEvent.Subscribe([&](LevelModel&, EventData* source, EventData* from, EventData* to) {
    // A ">" shows that there was no earlier target, since `from` is null for an empty id.
    heard.push_back(source->EventStruct.ID + (from ? "?" : ">") + to->EventStruct.ID);
  });

  level.AddEvent({.ID = "c"});
  level.ChagenEventName(level.EventStructs[1], "乙");
  level.ChagenEventName({.ID = "lost"}, "丙");
  level.ChangeLinkEvent("a", "", "b");
  level.RemoveEvent({.ID = "a"});
  level.RemoveEvent(level.EventDatas[0]->EventStruct);
  level.RemoveEvent(level.EventStructs[1]);
  // The counts show that the list has changed before listeners run: 3 with c added, 2 with a
  // removed. Three removals are asked for and two are heard, so a call that removes nothing stays
  // silent, as does renaming the unknown event.
  EXPECT_THAT(heard, ElementsAre("add c of 3", "name b乙 of 3", "a>b", "remove a of 2", "remove c of 1"));

  // Writing refreshes the rows: b is now the first event and gets priority 1.
  level.GetJson();
  EXPECT_EQ(level.EventStructs.at(0).Name, "乙");
  EXPECT_EQ(level.EventStructs.at(0).PriorityLevel, 1);
}

TEST_F(LevelModelTest, ReadsSparseLevelsButNoBrokenOrBoundlessOnes) {
  EXPECT_THAT(LevelModel::Read("{}")->EventsForPlay(), ElementsAre());
  // Neither the unknown field, the absent id nor the odd speaker mark costs the event.
  EXPECT_EQ(LevelModel::Read(R"({"Extra": 1, "EventStructs": [{"Question": "?=1嗯"}]})")->EventsForPlay().size(), 1U);

  const auto with = [](const std::string& rows) { return R"({"EventStructs": [)" + rows + "]}"; };
  // Besides malformed text and wrong types, well-formed levels are refused for sheer size: 5000
  // events, 5000 separators of choices or lines, or a line of half a million characters.
  for (const std::string& text : {
           std::string(),
           std::string("<html>"),
           std::string("[]"),
           with("7"),
           with(R"({"ID": 7})"),
           with("{\"Name\": \"\xFF\"}"),
           with(std::string(100'000, '[')),
           with(fmt::format("{}", fmt::join(std::vector<std::string>(5000, "{}"), ","))),
           with(R"({"UpdateParamData": ")" + std::string(5000, ';') + "\"}"),
           with(R"({"Question": ")" + std::string(5000, '=') + "\"}"),
           with(R"({"Question": ")" + std::string(500'000, '1') + "\"}"),
       }) {
    EXPECT_EQ(LevelModel::Read(text), nullptr) << text.substr(0, 60);
  }
}

}  // namespace
