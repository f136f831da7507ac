/*
 * Tests the small components that tie animation to game code: state behaviours that set
 * parameters, call back or wait, a listener for clip events, and a check for finished particle
 * effects. The state tests share a machine with two states, and each call of Next moves it to the
 * other one, starting from A. Results are read from the machine's parameters or counted in
 * subscribed handlers.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "support/shell.h"
#include "widgets/animation_hooks/animation_listener.h"
#include "widgets/animation_hooks/animator_action_in_out.h"
#include "widgets/animation_hooks/animator_wait_pass.h"
#include "widgets/animation_hooks/check_particle_play_over.h"

namespace {

using namespace engine;
using namespace Corvane::SingleComponent;
using namespace Corvane::StageSingleComponent;
using Moment = AnimatorActionInOut::EventType;

constexpr float Quarter = 0.25F;

// A machine that goes from "A" to "B" and back with each trigger "Next".
class AnimationHooksTest : public test::EngineTest {
 protected:
  AnimationHooksTest() {
    machine.AddState("A");
    machine.AddState("B");
    machine.AddTransition({.from = "A", .to = "B", .when = {{"Next"}}});
    machine.AddTransition({.from = "B", .to = "A", .when = {{"Next"}}});
  }

  void Next() {
    machine.SetTrigger("Next");
    Step();
  }

  static AnimatorActionInOut::Callback Callback(std::function<void()> call) {
    return std::make_shared<std::function<void()>>(std::move(call));
  }

  StateMachine& machine = Node::Create().Add<StateMachine>();
};

TEST_F(AnimationHooksTest, EnteringAStateSetsTheParametersInOrder) {
  auto& action = machine.AddBehaviour<AnimatorActionInOut>("B");
  action.setLayerValue = 0.5F;
  action.resetTriggers = {"Stale"};
  action.setBoolTrues = {"On", "Both"};
  // Both is in the true list as well and ends up false, because the false list is applied after
  // the true one. The copies also come after the plain values, or SpeedCopy would miss the 1.5.
  action.setBoolFalses = {"Both"};
  action.setFloatValues = {{"Speed", 1.5F}};
  action.setIntValues = {{"Level", 3}};
  action.copyFloatValues = {{"Speed", "SpeedCopy"}, {"", "Speed"}};
  action.copyIntValues = {{"Level", "LevelCopy"}};
  machine.SetTrigger("Stale");
  Step();
  EXPECT_FALSE(machine.GetBool("On"));

  Next();
  EXPECT_EQ(machine.LayerWeight(0), 0.5F);
  EXPECT_FALSE(machine.IsTriggered("Stale"));
  EXPECT_TRUE(machine.GetBool("On"));
  EXPECT_FALSE(machine.GetBool("Both"));
  EXPECT_EQ(machine.GetFloat("Speed"), 1.5F);
  EXPECT_EQ(machine.GetFloat("SpeedCopy"), 1.5F);
  EXPECT_EQ(machine.GetInt("LevelCopy"), 3);
}

TEST_F(AnimationHooksTest, ARegisteredCallbackRunsOnceWhateverTheOthersDo) {
  auto& action = machine.AddBehaviour<AnimatorActionInOut>("B");
  action.InOrOut = Moment::Exit;
  int calls = 0;
  const auto count = Callback([&calls] { ++calls; });
  EXPECT_FALSE(action.Registor(Moment::Exit, "", count));
  action.eventKey = "key";
  EXPECT_FALSE(action.Registor(Moment::Enter, "key", count));
  EXPECT_FALSE(action.Registor(Moment::Exit, "Key", count));
  // This callback throws and is registered first, so the count below also proves that a failure
  // doesn't keep the later ones from running.
  EXPECT_TRUE(action.Registor(Moment::Exit, "key", Callback([] { throw std::runtime_error("failed"); })));
  EXPECT_TRUE(action.Registor(Moment::Exit, "key", count));
  EXPECT_FALSE(action.Registor(Moment::Exit, "key", count));

  Next();
  EXPECT_EQ(calls, 0);
  // Three more moves leave B twice, but a callback is dropped once it has run, so the count stays
  // at 1 and the same pointer can be registered again.
  for (int i = 0; i < 3; ++i) Next();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(action.Registor(Moment::Exit, "key", count));
}

TEST_F(AnimationHooksTest, AWaitSetsItsTriggerOnceForEachEntry) {
  auto& wait = machine.AddBehaviour<AnimatorWaitPass>("B");
  wait.setTriggerName = "Waited";
  // The second number is how many updates after entry it takes to set the trigger. A wait of 0.5 s
  // is not over after two updates of 0.25 s but at the third, and a wait of 0 still needs one.
  for (const auto& [seconds, updates] : {std::pair{0.5F, 3}, {0, 1}}) {
    wait.waitTime = seconds;
    Next();
    Step(updates - 1, Quarter);
    EXPECT_FALSE(machine.IsTriggered("Waited"));
    Step(1, Quarter);
    EXPECT_TRUE(machine.IsTriggered("Waited"));
    machine.ResetTrigger("Waited");
    Step(9, Quarter);
    EXPECT_FALSE(machine.IsTriggered("Waited"));
    Next();
  }
}

TEST_F(AnimationHooksTest, AListenerPassesOnTheTextOfAClipEvent) {
  std::string heard;
  Node& node = Node::Create();
  node.Add<AnimationListener>()._TriggerEvent.Subscribe([&heard](const std::string& text) { heard += text; });
  ClipPlayer& player = node.Add<ClipPlayer>();
  player.AddClip(AnimationClip("Hit").Raise(0, "Trigger", "bang").Raise(0, "Other", "no").Share());
  player.Play("Hit");
  Step();
  // The copy has a listener of its own without the subscription, so playing it adds nothing to the
  // text.
  Instantiate(node, nullptr).Get<ClipPlayer>()->Play("Hit");
  Step(2);
  EXPECT_EQ(heard, "bang");
}

TEST_F(AnimationHooksTest, AnEffectIsOverOnceForEachEnableWhenAllItsEmittersHaveStopped) {
  Node& effect = Node::Draft();
  effect.AddChild().Add<ParticleEmitter>().SetStyle({.duration = 0, .burst = 1, .lifetime = 0.5F});
  effect.AddChild().Add<ParticleEmitter>().SetStyle({.loop = true, .rate = 8, .lifetime = 1});
  auto& check = effect.Add<CheckParticlePlayOver>();
  check.StopTime = 2;
  int over = 0;
  check._PlayOverHandle.Subscribe([&over] { ++over; });
  effect.SetParent(nullptr);

  // After 2.25 s the emitters have been told to stop, but particles born just before 2 s live
  // until 3 s. Switching the effect off and on starts the count again, so the notice is due 3 s
  // later, after 12 more frames.
  Step(9, Quarter);
  effect.SetActive(false);
  effect.SetActive(true);
  Step(10, Quarter);
  EXPECT_EQ(over, 0) << "told to stop at 2 s, but its last particles live for another";
  Step(2, Quarter);
  EXPECT_EQ(over, 1);

  // Playing an emitter again without a new enable gives no second notice.
  effect.GetInChildren<ParticleEmitter>()->Play();
  Step(9, Quarter);
  EXPECT_EQ(over, 1);
}

}  // namespace
