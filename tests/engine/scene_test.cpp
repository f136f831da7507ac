/*
 * Takes nodes, components and jobs through frames stepped by hand and compares what they did with
 * what is expected. Probe, Sleep and NoteOnExit write words into one shared Trace through Note;
 * TakeTrace hands it over and empties it, so a check sees what came since the last one. Other
 * tests read counters, clocks or references instead.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/jobs/task.h"
#include "support/shell.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Trace {
  std::string text;
};
// The space after the word is why the expected traces end in one.
void Note(std::string_view what) { Slot<Trace>().text += fmt::format("{} ", what); }
std::string TakeTrace() { return std::exchange(Slot<Trace>().text, {}); }

class Probe : public Component {
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Linked : Component {
  void Hit() { ++hits; }
  std::vector<Ref<Node>> nodes;
  Event<> onPoke;
  int hits = 0;
};

using SceneTest = test::EngineTest;

TEST_F(SceneTest, AComponentLivesThroughItsCallsInOrder) {
  Node& node = Node::Draft();
  const Ref<Probe> probe = node.Add<Probe>();
  Step();
  EXPECT_EQ(TakeTrace(), "");

  node.SetParent(nullptr);
  // A fixed step is about 0.02 seconds, so 0.03 holds one; the second comes from time left over
  // from the frame before.
  Step(1, 0.03F);
  EXPECT_EQ(TakeTrace(), "create enable start fixed fixed frame late ");

  node.SetActive(false);
  Step();
  node.SetActive(true);
  // Destroy is put off: the node still gets its frame and late calls in the next frame. That frame
  // lasts 0 seconds and so adds no fixed step.
  node.Destroy();
  EXPECT_TRUE(probe);
  Step(1, 0);
  EXPECT_EQ(TakeTrace(), "disable enable frame late disable destroy ");
  EXPECT_THROW(probe->IsEnabled(), AbsentObject);
  EXPECT_EQ(Scene::Instance().NodeCount(), 0U);
}

struct FixedSteps : Component {
  void OnFixedStep() override { ++count; }
  int count = 0;
};

TEST_F(SceneTest, TheTimeScaleStretchesFixedStepsButCannotStallTheFrame) {
  FixedSteps& steps = Node::Create().Add<FixedSteps>();
  // What is left of a step is carried over to the next frame, so a count may be one off.
  const std::tuple<float, float, int> cases[] = {{1, 0.2F, 10},  {3, 0.2F, 30},         {0, 0.2F, 0},
                                                 {NAN, 0.2F, 0}, {INFINITY, 0.1F, 500}, {-1, 0.2F, 0}};
  // At about 0.02 seconds a step, 0.2 seconds at scale 3 give 30. Infinity gives 500 in 0.1
  // seconds, so it is held to 100; NAN and -1 count as 0.
  for (const auto& [scale, seconds, count] : cases) {
    Time::SetScale(scale);
    steps.count = 0;
    Step(1, seconds);
    EXPECT_NEAR(steps.count, count, 1) << scale;
  }
  EXPECT_EQ(Time::Scale(), 0);

  // Nor can a frame time that is not a number poison the clock.
  Time::SetScale(1);
  Step(1, NAN);
  EXPECT_TRUE(std::isfinite(Time::Elapsed()));
  EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(SceneTest, ATemplateCopyPointsAtItsOwnParts) {
  Node& outside = Node::Create();
  Node& original = Node::Draft();
  Linked& top = original.Add<Linked>();
  Linked& inner = original.AddChild("inner").Add<Linked>();
  top.nodes = {inner.GetNode(), outside};
  // A wired call goes along with a copy and turns to its own parts. The subscription below does
  // not, so poking the copy hits its inner component alone.
  top.onPoke.Wire(inner, &Linked::Hit);
  top.onPoke.Subscribe(top, &Linked::Hit);

  Linked& copy = Instantiate(top, &outside);
  copy.onPoke();
  // The reference to the inner node now means the copy's child; the one to a node outside the
  // original is kept.
  EXPECT_THAT(copy.nodes, ElementsAre(Ref(copy.GetNode().Child(0)), Ref(outside)));
  EXPECT_EQ(copy.nodes[0]->Get<Linked>()->hits, 1);
  EXPECT_EQ(top.hits + inner.hits + copy.hits, 0);
}

TEST_F(SceneTest, OnlyKeptRootsSurviveASceneChange) {
  const Ref<Node> kept = Node::Create(), dropped = Node::Create(), timed = kept->AddChild();
  kept->KeepAcrossScenes();
  timed->DestroyAfter(0.5F);
  Scene::Instance().Change();
  StepSeconds(0.4F);
  EXPECT_TRUE(kept && timed && !dropped);
  StepSeconds(0.2F);
  EXPECT_FALSE(timed);
}

TEST_F(SceneTest, RectanglesFollowAnchorsAndReparentingCanKeepTheWorld) {
  Node& parent = Node::Create();
  Node& child = parent.AddChild();
  child.Stretch({10, 20, 30, 40});
  child.ClearChanged();
  parent.SetSize({200, 100});
  EXPECT_TRUE(child.HasChanged());
  // The parent spans -100 to 100 and -50 to 50. Insets of 10 left, 20 top, 30 right and 40 bottom
  // leave -90 to 70 and -10 to 30.
  EXPECT_EQ(child.WorldBounds(), (Rect{-90, -10, 160, 40}));

  Node& turned = Node::Create();
  turned.SetLocalRotation(FromEuler({0, 0, 30}));
  turned.SetLocalScale(Vec3(2));
  child.SetParent(&turned, Keep::World);
  EXPECT_LT(glm::distance(child.WorldBounds().Min(), Vec2(-90, -10)), 1e-3);
  EXPECT_LT(glm::distance(child.WorldBounds().Size(), Vec2(160, 40)), 1e-3);
  EXPECT_THROW(turned.SetParent(&child), std::logic_error);
}

class JobTest : public test::EngineTest {
 protected:
  Component& host = Node::Create().Add<Component>();
};

// Notes when a coroutine's locals go, whether it finished or was stopped in a wait.
struct NoteOnExit {
  ~NoteOnExit() { Note("unwound"); }
};

Job Sleep(std::string name, float seconds) {
  const NoteOnExit guard;
  Note(name);
  co_await Seconds(seconds);
  Note("woke");
}

Job SleepTwice() {
  co_await Sleep("first", 1);
  co_await Sleep("second", 1);
}

TEST_F(JobTest, WaitsEndWhenTheySay) {
  host.StartJob([]() -> Job {
    co_await EndOfFrame();
    Note(std::to_string(Time::Frame()));
    co_await EndOfFrame();
    co_await NextFrame();
    co_await Until([] { return true; });
    Note(std::to_string(Time::Frame()));
    co_await Seconds(1);
    Note(std::to_string(Time::Frame()));
  }());
  Step(70);
  // The first wait ends in frame 1 and the next two in frames 2 and 3. A condition that already
  // holds costs no frame, and the second takes 60 more.
  EXPECT_EQ(TakeTrace(), "1 3 63 ");
}

TEST_F(JobTest, ChildJobsStopWithTheirParentByNameOrByOwner) {
  host.StartJob("nap", SleepTwice());
  StepSeconds(1.5F);
  const JobHandle again = host.StartJob("nap", SleepTwice());
  // Starting under a taken name stops the old job, which unwinds in its second sleep before the
  // new one runs up to its first wait.
  EXPECT_EQ(TakeTrace(), "first woke unwound second unwound first ");

  host.GetNode().SetActive(false);
  EXPECT_FALSE(again.IsRunning());
  // An inactive host does not run a job even up to its first wait, so no "first" is noted.
  EXPECT_FALSE(host.StartJob(SleepTwice()).IsRunning());
  StepSeconds(3);
  EXPECT_EQ(TakeTrace(), "unwound ");
}

TEST_F(JobTest, AJobMayDestroyItsOwnOwner) {
  host.StartJob([](Ref<Node> node) -> Job {
    co_await NextFrame();
    // The job runs on after its owner is gone, up to its next wait, where it is unwound without
    // waking.
    node->DestroyNow();
    co_await Sleep("last", 0);
  }(host.GetNode()));
  Step(3);
  EXPECT_EQ(TakeTrace(), "last unwound ");
}

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

Task<> Fails(bool atOnce) {
  if (!atOnce) co_await NextFrame();
  throw std::runtime_error("no tea");
}

TEST_F(JobTest, TasksHandOnResultsAndFailuresAndUnseenFailuresAreLogged) {
  const Promise<int> promise;
  const Task<int> task = Doubled(promise.GetTask());
  promise.Complete(21);
  EXPECT_EQ(task.Result(), 42);
  EXPECT_EQ(Doubled(task).Result(), 84);
  EXPECT_THROW(promise.Complete(1), std::logic_error);

  Fails(true);
  // The failure passes into the job that awaits the task, and as nothing awaits that job, it is
  // logged like the one above.
  host.StartJob([]() -> Job { co_await Fails(false); }());
  Doubled(Promise<int>().GetTask());  // Never completes; the engine must still release it.
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("no tea", "no tea"));
}

}  // namespace
