// The shipped tables under the real rules, which skip a writer's slip without a word.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "data/loading/ab_loader.h"
#include "data/loading/res_loader.h"
#include "data/tables/json_to_datas.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/texture.h"
#include "engine/templates/object_template.h"
#include "framework/tools/string_tools.h"
#include "sim_support/figures.h"
#include "sim_support/headless_player.h"
#include "sim_support/sim.h"

namespace {

using namespace Corvane::Tools::StringTools;
using test::FigureTable;
using test::HeadlessPlayer;
using test::ReportFigures;
using testing::IsEmpty;

constexpr std::size_t MaxChoices = 4;
constexpr std::size_t ChoiceFields = 7;
constexpr int AchievementOfOneLife = 5;
constexpr std::array Vitals{RunningData::Mood, RunningData::NB, RunningData::Money};

std::vector<std::string> Pieces(const std::string& text, std::string_view separator) {
  return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

// Whether every alternative of a condition names the relative: a topic of one relative rather than of the family.
bool Pinned(const std::string& condition) {
  return std::ranges::all_of(Split(condition, "|"), [](const std::string& alternative) {
    return alternative.find("[" + std::to_string(RunningData::RelativeIdentity) + "]=") != std::string::npos;
  });
}

// A heart-to-heart comes only when the gauge is nearly won.
bool IsHeartToHeart(const std::string& condition) {
  return condition.find("[7]<") != std::string::npos || condition.find("[28]>") != std::string::npos;
}

template <class Row>
std::size_t ShownRows() {
  return std::ranges::count_if(*JsonToDatas::Instance().GetDatas<Row>(),
                               [](const Row& row) { return row.hidden != "1"; });
}

class ContentTest : public test::ContentFixture {
 protected:
  void ExpectProperty(int id) { EXPECT_TRUE(Tables().PropertyDataDic.contains(id)) << "unknown property " << id; }

  void ExpectCondition(const std::string& text) {
    constexpr std::string_view AllPass = "event_all_pass=";
    for (const std::string& atom : Pieces(Replace(text, "|", ","), ",")) {
      if (atom.starts_with(AllPass)) {
        EXPECT_TRUE(Tables().EventRefChildEventsDic.contains(atom.substr(AllPass.size()))) << atom;
        continue;
      }
      const int id = ToInt(Bracketed::Find(atom).value_or(Bracketed()).inside);
      EXPECT_EQ(CompareDataParam(atom).CheckTargetPropertyValue(id).size(), 1U) << "dropped: " << atom;
      ExpectProperty(id);
    }
  }

  void ExpectEffect(const std::string& text) {
    const UpdateDataParam effect(text);
    EXPECT_EQ(effect.GetValues().size(), Pieces(text, ",").size()) << "dropped from " << text;
    for (const Atom& atom : effect.GetValues()) ExpectProperty(atom.propertyId);
  }

  void ExpectAttributes(const std::string& text) {
    const Attributes attributes = ParseAttributes(text);
    EXPECT_EQ(attributes.size(), Pieces(text, ";").size()) << "dropped from " << text;
    for (const auto& [id, value] : attributes) ExpectProperty(id);
  }

  static void ExpectLines(const std::string& text, const std::vector<TalkLine>& lines) {
    EXPECT_THAT(lines, testing::Not(IsEmpty()));
    EXPECT_EQ(lines.size(), Pieces(text, "=").size()) << "dropped from " << text;
    for (const TalkLine& line : lines) EXPECT_LE(line.speaker, TalkLine::Narrator) << line.key;
  }

  void ExpectChoices(const EventData& event) {
    const auto asks = event.AskCollection();
    EXPECT_LE(asks.size(), MaxChoices);
    EXPECT_LE(Pieces(event.EventStruct.Next, ";").size(), asks.size()) << "a link without a choice";
    bool hasOpenChoice = asks.empty();
    for (const EventData::Ask& ask : asks) {
      const std::string condition = ask.AskTriggerParam ? ask.AskTriggerParam->Param() : "";
      hasOpenChoice |= condition.empty();
      ExpectCondition(condition);
      if (ask.AskUpdateParam) ExpectEffect(ask.AskUpdateParam->Param());
      ExpectTrade(ask);
      EXPECT_LE(Pieces(ask.Param, "^").size(), ChoiceFields) << ask.Param;
      EXPECT_TRUE(ask.NextEventID.empty() || Tables().EventDataDic.contains(ask.NextEventID)) << ask.NextEventID;
    }
    EXPECT_TRUE(hasOpenChoice);
  }

  // A choice gains something and pays for it, unless it ends the visit. A title or a line that holds a ";" or a "^"
  // makes choices that do neither.
  static void ExpectTrade(const EventData::Ask& ask) {
    int gains = 0, costs = 0;
    bool endsVisit = false;
    for (const Atom& atom : ask.AskUpdateParam ? ask.AskUpdateParam->GetValues() : std::vector<Atom>()) {
      endsVisit |= atom.propertyId == RunningData::GameStop && atom.kind == UpdateDataParam::Set && atom.value > 0;
      const int sign = atom.kind * ((atom.value > 0) - (atom.value < 0));
      if (std::ranges::find(Vitals, atom.propertyId) != Vitals.end() || atom.propertyId == RunningData::Favorability) {
        (sign > 0 ? gains : costs) += sign != 0;
      } else if (atom.propertyId == RunningData::Arrogance) {
        (sign < 0 ? gains : costs) += sign != 0;
      }
    }
    EXPECT_GT(gains, 0) << "nothing gained: " << ask.Param;
    EXPECT_TRUE(costs > 0 || endsVisit) << "nothing paid: " << ask.Param;
  }

  template <class T>
  static void ExpectAsset(const std::string& name, AssetBundleType category) {
    EXPECT_TRUE(ABLoader::Instance().GetAsset<T>(name, category)) << "missing asset " << name;
  }
};

TEST_F(ContentTest, NoRowHidesAnother) {
  EXPECT_EQ(Tables().EventDataDic.size(), ShownRows<EventStruct>() + ShownRows<EventContentStruct>());
  EXPECT_EQ(Tables().NarrationDataDic.size(), ShownRows<NarrationStruct>());
  EXPECT_EQ(Tables().NaturalGiftDataDic.size(), ShownRows<NaturalGiftStruct>());
  EXPECT_EQ(Tables().PropertyDataDic.size(), ShownRows<PropertyStruct>());
}

TEST_F(ContentTest, EveryEventReadsAsWrittenAndLeavesAWayOn) {
  for (const auto& [id, event] : Tables().EventDataDic) {
    SCOPED_TRACE(id);
    const EventStruct& row = event.EventStruct;
    for (const auto& text : {row.TriggerParamData, row.TendencyParamData, row.ListSpecialParam}) ExpectCondition(text);
    ExpectLines(row.Question, event.Questions());
    ExpectChoices(event);
    EXPECT_EQ(event.HasSpecialSelect(), !row.SpecialSelect.empty());
    EXPECT_TRUE(row.LevelPropertyType == 0 || Game().Config().LevelPropertyToHpSetDic.contains(row.LevelPropertyType));
  }
}

TEST_F(ContentTest, NarrationsTalentsAndIdentitiesReadAsWritten) {
  for (const auto& [id, narration] : Tables().NarrationDataDic) {
    SCOPED_TRACE(id);
    ExpectCondition(narration.NarrationStruct.Condition);
    ExpectLines(narration.NarrationStruct.Show, narration.Talks);
  }
  for (const auto& [id, talent] : Tables().NaturalGiftDataDic) {
    SCOPED_TRACE(id);
    ExpectCondition(talent.NaturalGiftStruct.UnlockCondition);
    ExpectEffect(talent.NaturalGiftStruct.UpdateParamData);
    EXPECT_EQ(talent.GameTimingType, GameTimingType::GameStart);
    for (const int rival : talent.NaturalGiftStruct.MutexID) {
      EXPECT_THAT(Tables().NaturalGiftDataDic.at(rival).NaturalGiftStruct.MutexID, testing::Contains(id));
    }
  }
  for (const auto& [id, identity] : Tables().PlayerIdentityDataDic) {
    ExpectAttributes(identity.PlayerIdentityStruct.InitAttribute);
  }
  for (const auto& [id, relative] : Tables().RelativeIdentityDataDic) {
    ExpectAttributes(relative.RelativeIdentityStruct.InitAttribute);
    ExpectProperty(id);
  }
}

TEST_F(ContentTest, EveryNamedAssetExists) {
  std::set<std::string> sounds,
      effects(Game().Config().ResultEffectNames.begin(), Game().Config().ResultEffectNames.end());
  for (const auto& [id, event] : Tables().EventDataDic) {
    for (const EventData::Ask& ask : event.AskCollection()) {
      if (!ask.AskSoundName.empty()) sounds.insert(ask.AskSoundName);
      if (!ask.AskEffectName.empty()) effects.insert(ask.AskEffectName);
    }
  }
  for (const auto& name : sounds) ExpectAsset<engine::AudioClip>("Sounds/" + name, AssetBundleType::EnemyAnim);
  for (const auto& name : effects) ExpectAsset<engine::ObjectTemplate>("Effects/" + name, AssetBundleType::EnemyAnim);
  for (const auto& [id, relative] : Tables().RelativeIdentityDataDic) {
    ExpectAsset<engine::ObjectTemplate>(relative.RelativeIdentityStruct.Template, AssetBundleType::EnemyTemplate);
  }
  for (const auto& [id, gauge] : Game().Config().LevelPropertyToHpSetDic) {
    for (const char* part : {"_back", "_box", "_left", "_right", "_name"}) {
      ExpectAsset<engine::Sprite>("HP/" + gauge.name + part, AssetBundleType::Other);
    }
  }
  ExpectAsset<engine::Sprite>("按钮-看广告2-是", AssetBundleType::Other);  // The ad gate's pay-with-diamonds button.
  // The music and the sounds that the code names, built into the game rather than downloaded.
  for (const char* name : {"background", "click1", "click2", "endSound"}) {
    EXPECT_TRUE(ResLoader::Instance().GetAsset<engine::AudioClip>(std::string("Music/") + name)) << name;
  }
}

TEST_F(ContentTest, ANewPlayerFindsEverySwitchOnWithinTheFirstLives) {
  constexpr int FirstLives = 3;
  const GameConfig& config = Game().Config();
  EXPECT_TRUE(config.UseHomeAndAway);
  EXPECT_TRUE(config.UseServerEvent);
  EXPECT_TRUE(config.ShowRestartGameButton);
  EXPECT_TRUE(config.ShowExtendNaturalGiftButton);
  // A new offer is only worth a button when there are more talents than one offer shows.
  EXPECT_LT(config.InitNaturalGiftFilter, std::ssize(Save().NaturalGiftIds));

  const auto allUnlocked = [this] {
    return Game().SetPanelFreeButtonUnlockState() && Game().SetPanelAddTagButtonUnlockState() &&
           Game().SetPanelEventFightButtonUnlockState();
  };
  EXPECT_FALSE(allUnlocked()) << "nothing is left to find";
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  for (int life = 0; life < FirstLives && !allUnlocked(); ++life) player.PlayLife();
  EXPECT_TRUE(allUnlocked());
}

TEST_F(ContentTest, TheFirstFiveLivesOfANewPlayerDiffer) {
  constexpr int Players = 100;
  constexpr int FirstLives = 5;
  constexpr double LeastFreshShare = 0.85;  // Of the topics drawn, those that the player has not met before.
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  int drawn = 0, fresh = 0;
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    std::set<int> relatives;
    std::set<std::string> topics;
    for (int life = 0; life < FirstLives; ++life) {
      player.PlayLife();
      relatives.insert(Game().runningData->GetProperty(RunningData::RelativeIdentity));
      for (const std::string& id : Game().runningData->EventDatas()) {
        if (!Tables().EventDataDic.at(id).IsTopEvent()) continue;
        ++drawn;
        fresh += topics.insert(id).second;
      }
    }
    EXPECT_EQ(relatives.size(), FirstLives);
  }
  ReportFigures({{"topics drawn that the player had not met",
                  fmt::format("{} players, their first {} lives", Players, FirstLives), "at least 0.85",
                  fresh / double(drawn), FigureTable::ShareMoves}});
  EXPECT_GE(fresh, drawn * LeastFreshShare);
}

TEST_F(ContentTest, ADevotedPlayerMeetsEveryEventEndingAndTalent) {
  constexpr int Lives = 3000;
  constexpr int LivesBeforeExtras = 100;
  constexpr int FirstLives = 20;  // Each save sees only one of the openings of a first life.
  constexpr int ChallengeAttempts = 100;
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  std::set<std::string> achievedAtAnEnd;  // Of those that ask about the life itself, as it stands after its last half.
  for (int life = 0; life < Lives; ++life) {
    if (life < FirstLives) BecomeANewPlayer();
    using enum HeadlessPlayer::Manner;
    player.manner = std::array{Curious, BestNumbers, Random}[life % 3];
    player.PlayLife();
    for (const auto& [id, achievement] : Tables().AchievementDataDic) {
      if (achievement.AchievementStruct.ConditionType != AchievementOfOneLife) continue;
      if (achievement.CheckPass(Save(), Save().GetFileDataTransfer(), Game().GetTransfer()).passed) {
        achievedAtAnEnd.insert(id);
      }
    }
    if (life != LivesBeforeExtras) continue;
    // What a player does between lives.
    Save().ShareCount = Save().LookAdCount = Save().UseRedFlowerCount = 10;
    Save().GetRedemptionCode(*JsonToDatas::Instance().GetData<RedemptionCodeStruct>("Loong"));
  }

  // The challenge list is the only way to some topics; all others must have come up by themselves.
  player.manner = HeadlessPlayer::Manner::Curious;
  const FileDataTransfer progress = Save().GetFileDataTransfer();
  for (const GameTables::TopEvent& top : Tables().TopEvents) {
    const EventData* event = top.event;
    EXPECT_TRUE(event->EventListSpecialParam.CheckPass(&progress)) << event->EventStruct.ID;
    if (event->EventStruct.FindType != EventStruct::NeverDrawn) continue;
    for (int attempt = 0; attempt < ChallengeAttempts; ++attempt) player.PlayLife(event);
  }

  EXPECT_THAT(player.faults, IsEmpty());
  for (const auto& [id, event] : Tables().EventDataDic) EXPECT_TRUE(Save().IsPassedEvent(id)) << id;
  for (const auto& [id, narration] : Tables().NarrationDataDic) EXPECT_TRUE(player.narrationsMet.contains(id)) << id;
  for (const auto& [id, talent] : Tables().NaturalGiftDataDic) EXPECT_TRUE(talent.CanSelect(&Save())) << id;
  for (const auto& [id, achievement] : Tables().AchievementDataDic) {
    const bool asksOfALife = achievement.AchievementStruct.ConditionType == AchievementOfOneLife;
    EXPECT_TRUE(asksOfALife ? achievedAtAnEnd.contains(id) : achievement.CheckPass(Save(), progress, nullptr).passed)
        << id;
  }
}

// A topic for any relative fills what a relative's own topics leave over, so it waits until the player has met a few
// halves, and never opens one. Only a rescue, which comes when a value runs low, may come sooner.
TEST_F(ContentTest, AFamilyTopicWaitsForTheFourthHalfUnlessItComesToTheRescue) {
  constexpr int HalvesBefore = 2;  // A family topic asks for more halves played than this.
  constexpr int Players = 60;
  const auto asksFor = [](const std::string& alternative, std::string_view property, int least) {
    return std::ranges::any_of(Split(alternative, ","), [&](const std::string& atom) {
      return atom.starts_with(property) && atom.size() > property.size() + 1 && atom[property.size()] == '>' &&
             ToInt(atom.substr(property.size() + 1)) >= least;
    });
  };
  const auto isRescue = [](const std::string& alternative) {
    return std::ranges::any_of(
        Vitals, [&](int vital) { return alternative.find("[" + std::to_string(vital) + "]<") != std::string::npos; });
  };
  std::set<std::string> family;
  for (const GameTables::TopEvent& top : Tables().TopEvents) {
    const EventStruct& row = top.event->EventStruct;
    const std::vector<std::string> alternatives = Split(row.TriggerParamData, "|");
    if (Pinned(row.TriggerParamData)) continue;
    if (std::ranges::all_of(alternatives, isRescue)) continue;
    family.insert(row.ID);
    EXPECT_TRUE(row.FineWork) << row.ID;
    for (const std::string& alternative : alternatives) {
      EXPECT_TRUE(asksFor(alternative, "[16]", 0)) << row.ID << ": " << alternative;
      EXPECT_TRUE(asksFor(alternative, "[13]", HalvesBefore)) << row.ID << ": " << alternative;
    }
  }
  EXPECT_THAT(family, testing::Not(IsEmpty()));

  // As played: the first visit of a new save is the relative's own, rescues apart.
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  std::set<std::string> met;
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    player.PlayLife();
    for (const std::string& id : Game().runningData->EventDatas()) {
      if (family.contains(id)) met.insert(id);
    }
  }
  EXPECT_THAT(met, IsEmpty());
}

// What one choice moves, by how much. Mood, confidence and wealth move by 5 to 15 for the player and 5 to 20 against,
// and higher for them only where the choice is a steep cost, needs a talent, ends the visit or rescues a low value.
// The relative's gauge moves by 1 to 3 against the player and by 1 or 2 for them, by 1 at most in a follow-up.
TEST_F(ContentTest, EveryChoiceMovesItsValuesWithinTheirRanges) {
  constexpr int LeastChange = 5, MostGain = 15, MostCost = 20, SteepCost = 15;
  constexpr int MostAgainst = 3, MostFor = 2, MostForInAFollowUp = 1;
  constexpr int TalentIds = 300, TalentIdSpan = 100;
  const auto isRescue = [](const EventData& topic) {
    return std::ranges::all_of(Split(topic.EventStruct.TriggerParamData, "|"), [](const std::string& alternative) {
      return std::ranges::any_of(
          Vitals, [&](int vital) { return alternative.find("[" + std::to_string(vital) + "]<") != std::string::npos; });
    });
  };
  for (const auto& [id, event] : Tables().EventDataDic) {
    const auto root = Tables().EventRefRootEventDic.Find(id);
    const bool rescue = isRescue(Tables().EventDataDic.at(root ? *root : id));
    for (const EventData::Ask& ask : event.AskCollection()) {
      if (!ask.AskUpdateParam) continue;
      const bool talent =
          ask.AskTriggerParam && !ask.AskTriggerParam->CheckPropertyIDRange(TalentIds, TalentIdSpan).empty();
      const auto change = [&ask](int property) { return ask.AskUpdateParam->GetFixValue(property); };
      const bool endsVisit = std::ranges::any_of(ask.AskUpdateParam->GetValues(), [](const Atom& atom) {
        return atom.propertyId == RunningData::GameStop && atom.kind == UpdateDataParam::Set && atom.value > 0;
      });
      const bool steep = std::ranges::any_of(Vitals, [&](int vital) { return -change(vital) >= SteepCost; });
      for (const int vital : Vitals) {
        const int moved = change(vital);
        if (moved == 0) continue;
        EXPECT_GE(std::abs(moved), LeastChange) << id << ": " << ask.Param;
        EXPECT_LE(-moved, MostCost) << id << ": " << ask.Param;
        EXPECT_TRUE(moved <= MostGain || steep || talent || endsVisit || rescue) << id << ": " << ask.Param;
      }
      // Only one gauge is the relative's; a topic of the whole family moves both, each as its relatives' own topics do.
      for (const int forThePlayer : {-change(RunningData::Arrogance), change(RunningData::Favorability)}) {
        EXPECT_GE(forThePlayer, -MostAgainst) << id << ": " << ask.Param;
        EXPECT_LE(forThePlayer, event.IsTopEvent() ? MostFor : MostForInAFollowUp) << id << ": " << ask.Param;
      }
    }
  }
}

// A relative is won over by what the player spends on them: of a topic's answers that need no talent, do not cross the
// relative, the tip says, and gain the player something else, one leaves the gauge alone where there are two or more. A
// heart-to-heart, which comes when the gauge is nearly won, is the one kind of topic whose every answer moves it the
// player's way.
TEST_F(ContentTest, ACheapAnswerLeavesTheRelativeWhereTheyWere) {
  const auto crosses = [](const std::string& tip) {
    return std::ranges::any_of(std::array{"气焰↑", "好感↓", "亲戚不悦", "就此离场"},
                               [&](const char* cost) { return tip.find(cost) != std::string::npos; });
  };
  for (const GameTables::TopEvent& top : Tables().TopEvents) {
    const EventData& topic = *top.event;
    const std::string& condition = topic.EventStruct.TriggerParamData;
    if (IsHeartToHeart(condition)) continue;
    int open = 0, leavingTheGauge = 0;
    for (const EventData::Ask& ask : topic.AskCollection()) {
      const bool needsTalent = ask.AskTriggerParam && !ask.AskTriggerParam->Param().empty();
      if (needsTalent || !ask.AskUpdateParam || crosses(ask.AskTip)) continue;
      // An answer whose one gain is the relative's goodwill keeps it.
      if (std::ranges::none_of(Vitals, [&](int vital) { return ask.AskUpdateParam->GetFixValue(vital) > 0; })) continue;
      ++open;
      leavingTheGauge += ask.AskUpdateParam->GetFixValue(RunningData::Arrogance) == 0 &&
                         ask.AskUpdateParam->GetFixValue(RunningData::Favorability) == 0;
    }
    EXPECT_TRUE(open < 2 || leavingTheGauge > 0) << topic.EventStruct.ID;
  }
}

// A visit belongs to its relative, and a scene of the whole family moves the relative's gauge as the relative's own
// topics do: each answer by a step that every relative of that gauge takes in their own topics, for the player or
// against, and a scene offers as much to win and to lose as one of their own, on average within half a step. A family
// answer moves both gauges, so the relatives are told apart by their gauge only.
TEST_F(ContentTest, AFamilySceneMovesTheRelativesGaugeAsTheirOwnTopicsDo) {
  constexpr double MostApart = 0.5;  // In steps of the gauge, on average over the scenes.
  struct Scenes {
    double best = 0, worst = 0;
    int count = 0;
  };
  struct Gauge {
    std::map<int, std::set<int>> stepsOf;  // By relative: the steps of their own answers for the player, or against.
    Scenes own, family;
    std::set<int> familySteps;
  };
  std::map<int, Gauge> gauges;
  const auto forThePlayer = [](const EventData::Ask& ask, int gauge) {
    const int moved = ask.AskUpdateParam->GetFixValue(gauge);
    return gauge == RunningData::Arrogance ? -moved : moved;
  };
  const auto answers = [](const EventData& topic) {
    std::vector<const EventData::Ask*> plain;
    for (const EventData::Ask& ask : topic.AskCollection()) {
      const bool needsTalent = ask.AskTriggerParam && !ask.AskTriggerParam->Param().empty();
      const bool endsVisit = ask.AskUpdateParam && ask.AskUpdateParam->Param().find("[15]=") != std::string::npos;
      if (!needsTalent && !endsVisit && ask.AskUpdateParam) plain.push_back(&ask);
    }
    return plain;
  };
  const auto add = [&](Scenes& scenes, const EventData& topic, int gauge, const auto& onStep) {
    const auto plain = answers(topic);
    if (plain.empty()) return;
    int best = std::numeric_limits<int>::min(), worst = std::numeric_limits<int>::max();
    for (const EventData::Ask* ask : plain) {
      const int step = forThePlayer(*ask, gauge);
      best = std::max(best, step);
      worst = std::min(worst, step);
      onStep(step);
    }
    scenes.best += best;
    scenes.worst += worst;
    ++scenes.count;
  };
  for (const GameTables::TopEvent& top : Tables().TopEvents) {
    const EventData& topic = *top.event;
    const std::string& condition = topic.EventStruct.TriggerParamData;
    if (!Pinned(condition) || IsHeartToHeart(condition)) continue;
    const std::vector<int> relatives = topic.EventTriggerParam.CheckTargetPropertyValue(RunningData::RelativeIdentity);
    const int gauge = topic.EventStruct.LevelPropertyType;
    ASSERT_FALSE(relatives.empty()) << topic.EventStruct.ID;
    add(gauges[gauge].own, topic, gauge, [&](int step) { gauges[gauge].stepsOf[relatives.front()].insert(step); });
  }
  ASSERT_THAT(gauges, testing::SizeIs(2));
  for (const GameTables::TopEvent& top : Tables().TopEvents) {
    if (Pinned(top.event->EventStruct.TriggerParamData)) continue;
    for (auto& [gauge, seen] : gauges) {
      add(seen.family, *top.event, gauge, [&seen](int step) { seen.familySteps.insert(step); });
    }
  }
  for (const auto& [gauge, seen] : gauges) {
    for (const int step : seen.familySteps) {
      for (const auto& [relative, steps] : seen.stepsOf) {
        EXPECT_TRUE(step == 0 || steps.contains(step))
            << "gauge " << gauge << ": a family step of " << step << " that relative " << relative << " never takes";
      }
    }
    ASSERT_GT(seen.family.count, 0);
    const auto mean = [](double sum, const Scenes& scenes) { return sum / scenes.count; };
    EXPECT_NEAR(mean(seen.family.best, seen.family), mean(seen.own.best, seen.own), MostApart)
        << "gauge " << gauge << ": the most that a scene can win";
    EXPECT_NEAR(mean(seen.family.worst, seen.family), mean(seen.own.worst, seen.own), MostApart)
        << "gauge " << gauge << ": the most that a scene can lose";
  }
}

// A visit belongs to its relative: topics for any relative fill a third of it at most, whoever the relative and however
// many of them the player has yet to meet.
TEST_F(ContentTest, FamilyTopicsTakeAtMostAThirdOfAVisit) {
  constexpr int RoundsOfAVisit = 9;
  constexpr int Players = 60, LivesEach = 10;
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  int familyInThisLife = 0, mostInALife = 0, lives = 0;
  player.onPlayed = [&](const EventData& event) {
    if (event.IsTopEvent() && !Pinned(event.EventStruct.TriggerParamData)) ++familyInThisLife;
  };
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    for (int life = 0; life < LivesEach; ++life, ++lives) {
      familyInThisLife = 0;
      player.PlayLife();
      mostInALife = std::max(mostInALife, familyInThisLife);
    }
  }
  ReportFigures({{"topics for any relative in one visit, at most",
                  fmt::format("{} players, their first {} lives", Players, LivesEach), "a third of the visit",
                  static_cast<double>(mostInALife), 0, 0}});
  EXPECT_LE(mostInALife, RoundsOfAVisit / 3);
}

TEST_F(ContentTest, ANewPlayerWhoChoosesAtRandomLosesAQuarterToAHalfOfLives) {
  constexpr int Players = 200;
  constexpr int LivesEach = 8;
  HeadlessPlayer player(Game(), HeadlessPlayer::Manner::Random);
  int lost = 0;
  for (int i = 0; i < Players; ++i) {
    BecomeANewPlayer();
    for (int life = 0; life < LivesEach; ++life) lost += player.PlayLife();
  }
  ReportFigures(
      {{"random: lives lost, of more lives", fmt::format("{} players, their first {} lives", Players, LivesEach),
        "1/4 to 1/2", lost / double(Players * LivesEach), FigureTable::ShareMoves}});
  EXPECT_THAT(player.faults, IsEmpty());
  EXPECT_GE(lost, Players * LivesEach / 4);
  EXPECT_LE(lost, Players * LivesEach / 2);
}

}  // namespace
