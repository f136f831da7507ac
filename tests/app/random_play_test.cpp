#include <gmock/gmock.h>

#include <array>
#include <map>
#include <typeindex>

#include "app/random_player.h"
#include "app/trials.h"
#include "data/loading/ab_loader.h"
#include "engine/assets/archive.h"
#include "engine/core/census.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/templates/object_template.h"
#include "engine/web/web_client.h"
#include "game/life.h"
#include "levels/browser/browser_panel.h"
#include "levels/editor/editor_panel.h"
#include "screens/main/top_panel.h"
#include "screens/setup/set_panel.h"

namespace {

using namespace engine;
using namespace test;
using testing::IsEmpty;

struct Census {
  std::size_t objects, nodes, jobs, subscriptions, ownerless;
  std::map<std::type_index, std::size_t> busiest;  // The most subscriptions held by one object of each type.
};

// Taken while the objects live, since a relaunch ends them all.
Census Count() {
  const EventCensus events = TakeEventCensus();
  Census census{LiveObjectCount(), Scene::Instance().NodeCount(), Slot<Scheduler>().RunningCount(), SubscriptionCount(),
                events.ownerless};
  for (const auto& [owner, count] : events.owned) {
    std::size_t& most = census.busiest[typeid(*owner.Get())];
    most = std::max(most, count);
  }
  return census;
}

// A template's nodes stay from its first use on.
void LoadEveryTemplate() {
  for (const auto& [file, category] : {std::pair("enemyanim.bundle", AssetBundleType::EnemyAnim),
                                       std::pair("enemytemplate.bundle", AssetBundleType::EnemyTemplate)}) {
    const Archive archive = Archive::FromFile(BinaryDir() / "assets/streaming/Android" / file);
    for (const std::string& name : archive.Names(AssetKind::Template)) {
      ABLoader::Instance().GetAsset<ObjectTemplate>(name, category);
    }
  }
}

class RandomPlay : public Trial {
 protected:
  void PlayALife() {
    // Small ones, which keep the pictures for sharing cheap.
    const auto [width, height] =
        OneOf(std::array<std::pair<int, int>, 3>{{{360, 640}, {640, 480}, {300, 700}}}, random);
    Screen::Instance().Resize(width, height);
    Step();
    ASSERT_TRUE(player.ReturnToTheSetPanel()) << player.Whereabouts();
    if (OnceIn(3, random) && Controller().SetPanelFreeButtonUnlockState()) {
      ASSERT_NO_FATAL_FAILURE(OpenTheEditor());
      ++editorVisits;
    }
    player.Wander(random.Int(20, 200));
    if (OnceIn(3, random)) LogOutInTheMiddleOfSomething();
    ASSERT_TRUE(player.StartALife() && player.FinishTheLife()) << player.Whereabouts();
    player.Wander(10);
    ASSERT_THAT(TakeErrors(), IsEmpty()) << player.Whereabouts();
  }

  void LogOutInTheMiddleOfSomething() {
    if (OnceIn(2, random) && player.StartALife()) player.Wander(random.Int(0, 40));
    constexpr int OutOfPlayTime = 1050;
    Sdk().GetGate().OnResult(OutOfPlayTime, "");
    Step(3);
  }

  void OpenTheEditor() {
    // Until the level server has answered the login, the browser keeps its tabs shut.
    ASSERT_TRUE(StepUntil([] { return !WebClient::Instance().IsBusy(); }));
    const CustomEventPanelUI& browser = *Scene::Instance().Find<CustomEventPanelUI>();
    for (const Ref<Button>& button :
         {UI().setPanel->SetPanel_SelfSelectButton, browser.SelfCreateEventButton, browser.CreateButton}) {
      PressAndWait(*button);
    }
    ASSERT_TRUE(Scene::Instance().Find<CustomEventEditorPanelUI>()->IsRunning()) << player.Whereabouts();
  }

  void PressAndWait(Button& button) {
    button.Press();
    EXPECT_TRUE(StepUntil([] { return !WebClient::Instance().IsBusy(); }));
    Step(3);
  }

  // Hidden panels keep what they showed last, so each is made to show the same first.
  Census TakeCensus() {
    EXPECT_TRUE(player.ReturnToTheSetPanel()) << player.Whereabouts();
    LoadEveryTemplate();
    const SetPanelUI& set = *UI().setPanel;
    for (const Ref<Button>& button : {set.SetPanel_EventListButton, set.SetPanel_DayFirstShareAwardButton,
                                      UI().topPanel->TopPanel_NaturalGiftButton}) {
      PressAndWait(*button);
    }
    OpenTheEditor();
    UI().InitPanel();
    UI().StartPanel_EnterGameButton_OnClick();
    UI().StartFightRecordGame({.PlayerIdentity = 1,
                               .RelativeIdentity = 201,
                               .FightDatas = {{.NarrationId = -1, .EventDataIds = {"dagu_photos"}}}});
    AwaitChoices();
    Step(30, Time::MaxDelta);
    return Count();
  }

  RandomPlayer player{random};
  int editorVisits = 0;
};

TEST_P(RandomPlay, MeetsNoErrorOrDeadEndAndLeavesNothingBehind) {
  const int lives = IsLongRun() ? 20 : 4;
  if (GetParam() % 2 == 0) BecomeAVeteran();
  Enter();
  for (int life = 0; life < lives; ++life) ASSERT_NO_FATAL_FAILURE(PlayALife());
  if (IsLongRun()) {
    using enum UIStateType;
    EXPECT_THAT(player.statesSeen, testing::IsSupersetOf({Start, Set, Game, NaturalGiftPanel, EventList, EventFightSet,
                                                          DayFirstShareAward, CustomPanel, CustomFightSet, Msg}));
    if (GetParam() % 2 == 0) {
      EXPECT_GT(editorVisits, 0);
    }
  }

  const Census worn = TakeCensus();
  Controller().Save();
  Relaunch();
  const Census fresh = TakeCensus();
  constexpr std::size_t AddedByAFirstFade = 30;  // A fading clip gives its node an alpha group the first time it plays.
  EXPECT_LE(worn.objects, fresh.objects + AddedByAFirstFade);
  EXPECT_EQ(worn.nodes, fresh.nodes);
  EXPECT_EQ(worn.jobs, fresh.jobs);
  constexpr std::size_t MadeOnFirstUse = 110;  // By the boxes and services that the census does not open.
  EXPECT_LE(worn.subscriptions, fresh.subscriptions + MadeOnFirstUse);
  // Nothing ends a subscription without an owner but its event, and an object that subscribes again each time it is
  // used, without ending what it had, holds more the longer it lives.
  EXPECT_EQ(worn.ownerless, fresh.ownerless);
  for (const auto& [type, most] : worn.busiest) {
    // One more at most: a hidden panel may still follow a life that it showed last.
    if (fresh.busiest.contains(type)) {
      EXPECT_LE(most, fresh.busiest.at(type) + 1) << type.name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, Seeds(2, 10));

}  // namespace
