/*
 * Runs coroutines through the scheduler and checks in which pass they resume, fail, stop or
 * disappear. Start wraps a wait and a letter in After, RunningFrame steps the routines, and the
 * letter lands in trace when the wait is over. Passes adds a dot after each pass, so a string such
 * as n0..3r. shows both order and timing. The Kettle tests start methods by name and advance whole
 * frames with Step instead.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/routine/k_routine_extensions.h"
#include "framework/routine/stage_manager_extend.h"
#include "support/shell.h"

namespace Corvane::KRoutine {

using namespace StageManagerExtend;
using namespace YieldInstruction;
using Scheduler = KRoutineExtensions;
using testing::StrEq;
using testing::ThrowsMessage;

// Stays outside the unnamed namespace below because the refusal messages are compared with its
// full name, Corvane::KRoutine::Kettle.
class Kettle : public engine::Component {
 public:
  int Heat() const { return heat_; }

 private:
  Enumerator Boil(int step) {
    // The yield comes before the addition, so starting the routine adds nothing; heat_ grows when
    // the body is resumed.
    for (;; heat_ += step) co_yield nullptr;
  }

  static Enumerator Spill() { co_return; }

  int heat_ = 0;
  BOOST_DESCRIBE_CLASS(Kettle, (), (Heat), (), (Boil, Spill))
};

namespace {

struct PlainOwner : KComponent {
  std::string ComName() const override { return "Plain"; }
  int ComHash() const override { return 7; }
  std::string ComFullClassName() const override { return "Test.Plain"; }
  ReflectionTools::ObjectView Target() override { return {}; }
  void Init() override { ++inits; }
  // Counts how often the scheduler takes this owner on, which shows whether it was dropped in
  // between.
  int inits = 0;
};

// The parameters are taken by value because a coroutine copies them into its frame; references
// could dangle once the calling statement has ended.
template <class Awaited>
Enumerator After(Awaited awaited, std::function<void()> then) {
  co_yield awaited;
  then();
}

class RoutineTest : public test::EngineTest {
 protected:
  // Notes its letter after the wait.
  template <class Awaited>
  KRoutinePtr Start(char letter, Awaited awaited) {
    return Scheduler::StartRoutine(owner, After(awaited, [this, letter] { trace += letter; }));
  }

  // What was noted, with a dot after each pass.
  std::string Passes(int count) {
    // A quarter is exact in binary, so four passes make exactly one second.
    for (; count > 0; --count, trace += '.') Scheduler::RunningFrame(0.25);
    return std::exchange(trace, {});
  }

  std::shared_ptr<PlainOwner> owner = std::make_shared<PlainOwner>();
  std::string trace;
};

TEST_F(RoutineTest, EachWaitEndsInItsPass) {
  const engine::Promise<int> promise;
  Start('n', nullptr);
  Start('0', RoutineWaitFrame::Wait(0));
  // The inner Start is evaluated first, so 3 is stepped before r, and r can end in the same pass
  // as the routine it waits for.
  Start('r', Start('3', RoutineWaitFrame::Wait(3)));
  Start('t', RoutineWaitTime::Wait(1));
  Start('p', promise.GetTask());
  Start('f', nullptr)->SetPhysics(true);
  // The wait of 1 second ends in pass four, 4 * 0.25. The promise is still open and f is reserved
  // for physics passes, so p and f are absent.
  EXPECT_EQ(Passes(5), "n0..3r.t..");

  promise.Complete(1);
  Scheduler::RunningFramePhysics(0.02);
  EXPECT_EQ(Passes(1), "fp.");
  EXPECT_TRUE(Scheduler::RoutinesOf(owner).empty());
}

TEST_F(RoutineTest, ARoutineSteppedByHandWaitsAndEndsAsInAPass) {
  const KRoutinePtr routine = Start('a', RoutineWaitTime::Wait(0.5));
  EXPECT_TRUE(routine->Step(0.25));
  EXPECT_EQ(routine->Delta(), 0.25);
  EXPECT_EQ(trace, "");
  // The second quarter completes the 0.5 seconds, the letter is noted and Step reports the end;
  // stepping on changes nothing.
  EXPECT_FALSE(routine->Step(0.25));
  EXPECT_FALSE(routine->Step(1) || routine->State());
  EXPECT_EQ(Passes(1), "a.");
  EXPECT_TRUE(Scheduler::RoutinesOf(owner).empty());
}

TEST_F(RoutineTest, AStoppedRoutineIsNotSteppedAgainAndFreesItsWaiter) {
  const KRoutinePtr stopped = Start('x', nullptr);
  Start('w', stopped);
  // The owner is a different one, so k keeps running.
  Scheduler::StopRoutine(std::make_shared<PlainOwner>(), Start('k', nullptr));
  Scheduler::StopRoutine(owner, stopped);
  const Enumerator body = After(nullptr, [this] { trace += 'y'; });
  EXPECT_THAT(Scheduler::StartRoutine(owner, body)->RoutineName(), testing::StartsWith("Plain(7)_"));
  // The Enumerator itself identifies the routine to stop, so y is not noted.
  Scheduler::StopRoutine(owner, body);
  EXPECT_EQ(Passes(2), "wk..");
}

TEST_F(RoutineTest, APassOutlivesAFailureAndLeavesNewRoutinesToTheNext) {
  const KRoutinePtr failing = Scheduler::StartRoutine(owner, After(nullptr, [] { throw std::runtime_error("spilt"); }));
  // Started in the middle of a pass, b waits for the following one; otherwise the first result
  // would contain both letters.
  Scheduler::StartRoutine(owner, After(nullptr, [this] { Start('b', nullptr); }));
  Start('a', nullptr);
  EXPECT_EQ(Passes(1), "a.");
  EXPECT_THAT(Scheduler::RoutinesOf(owner), testing::Contains(failing));
  EXPECT_EQ(Passes(1), "b.");
  EXPECT_FALSE(failing->State());

  EXPECT_THAT([&] { Scheduler::StartRoutine(owner, Enumerator()); },
              ThrowsMessage<std::exception>(StrEq("[Test.Plain],不能启动空携程")));
  EXPECT_EQ(Scheduler::StartRoutine(owner, "Boil"), nullptr);
}

TEST_F(RoutineTest, AnOwnerIsDroppedAfterTwoPassesWithoutRoutines) {
  Start('a', nullptr);
  // The first pass ends a and the second is the only idle one, so the owner is kept and Init is
  // not called again. Three passes after b leave two idle ones, which drop it.
  Passes(2);
  Start('b', nullptr);
  EXPECT_EQ(owner->inits, 1);
  Passes(3);
  EXPECT_EQ(owner.use_count(), 1);
  Start('c', nullptr);
  EXPECT_EQ(owner->inits, 2);
}

TEST_F(RoutineTest, AComponentsMethodsStartAndStopByName) {
  Kettle& kettle = engine::Node::Create().Add<Kettle>();
  StartKRoutine(&kettle, "Boil", {1});
  StartKRoutine(&kettle, "Boil", {10});
  Step(2);
  StopKRoutine(kettle, "Boil");
  Step();
  // Both routines were resumed twice, 2 * (1 + 10) = 22; the frame after the stop adds nothing.
  EXPECT_EQ(kettle.Heat(), 22);

  const std::tuple<const char*, std::vector<std::any>, std::string> refused[] = {
      {"Pour", {}, "Pour]携程,无法找到对应协程方法"},
      {"Spill", {}, "Spill]携程,无法找到对应协程方法"},
      {"Heat", {}, "Heat]携程,该方法返回值不是IEnumerator类型"},
      {"Boil", {}, "Boil]携程,方法的参数数量不相符"},
      {"Boil", {1.5}, "Boil]携程,传入参数与方法的参数类型不相符"},
  };
  for (const auto& [name, datas, reason] : refused) {
    EXPECT_THAT([&] { StartKRoutine(&kettle, name, datas); },
                ThrowsMessage<std::exception>(StrEq("无法启动[Corvane::KRoutine::Kettle:" + reason)));
  }
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentButTheDriverOutlastsTheScene) {
  engine::Node& stove = engine::Node::Create();
  Kettle& removed = stove.Add<Kettle>();
  const engine::Ref<Kettle> staying = stove.Add<Kettle>();
  const KRoutinePtr first = StartKRoutine(&removed, "Boil", {1});
  const KRoutinePtr second = StartKRoutine(staying.Get(), "Boil", {1});
  second->SetPhysics(true);
  // The condition comes true when staying is gone, so this wait must outlive the component it was
  // started with.
  WaitKRoutine(
      staying, [&] { return !staying; }, [this] { trace += "gone"; });

  removed.Destroy();
  Step(3);
  EXPECT_TRUE(first->Removed());
  EXPECT_EQ(staying->Heat(), 2);

  engine::Scene::Instance().Change();
  EXPECT_TRUE(second->Removed());
  // A reference to a destroyed component starts nothing and gives nullptr.
  EXPECT_EQ(StartKRoutine(staying, After(nullptr, [] {})), nullptr);
  Step();
  EXPECT_EQ(trace, "gone");
}

}  // namespace
}  // namespace Corvane::KRoutine
