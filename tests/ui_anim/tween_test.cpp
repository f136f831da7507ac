/*
 * Checks the easing functions, then the life of tweens under their manager, in sequences and
 * through the shortcuts that write to nodes. A tween is handed to the manager when it is made,
 * starts in the next tick and takes its first step in the one after. Traced makes its handlers
 * append words to a shared trace, Run adds a bar after each frame, and the tests compare the
 * resulting string, so the order of events and the frame in which they fall are both checked.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "support/shell.h"
#include "ui_anim/tween/shortcuts.h"

namespace Corvane::Tween {
namespace {

using namespace engine;
using namespace Custom;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr float Quarter = 0.25F;
constexpr int EaseCount = 31;

float Fraction(EaseType ease, float progress) { return TweenEaseFunctions::GetDefaultEasyFunc(ease)(progress, 0, 1); }

TEST(EaseTest, EveryEaseMeetsItsEndsAndItsKnownValues) {
  // At 0.3 and at 0.8, in the order of EaseType.
  constexpr float Known[EaseCount][2] = {
      {0.3F, 0.8F},           {0.09F, 0.64F},         {0.51F, 0.96F},           {0.18F, 0.92F},
      {0.027F, 0.512F},       {0.657F, 0.992F},       {0.108F, 0.968F},         {0.0081F, 0.4096F},
      {0.7599F, 0.9984F},     {0.0648F, 0.9872F},     {0.00243F, 0.32768F},     {0.83193F, 0.99968F},
      {0.03888F, 0.99488F},   {0.108993F, 0.690983F}, {0.45399F, 0.951057F},    {0.206107F, 0.904508F},
      {0.007812F, 0.25F},     {0.875F, 0.996094F},    {0.03125F, 0.992188F},    {0.046061F, 0.4F},
      {0.714143F, 0.979796F}, {0.1F, 0.958258F},      {-0.003807F, -0.125906F}, {0.875002F, 1.00201F},
      {0.024079F, 1.00398F},  {-0.0802F, 0.294198F},  {0.907132F, 1.04645F},    {-0.078833F, 1.09256F},
      {0.069375F, 0.6975F},   {0.680625F, 0.94F},     {0.045F, 0.88625F}};
  for (int i = 0; i < EaseCount; ++i) {
    const auto ease = static_cast<EaseType>(i);
    EXPECT_NEAR(Fraction(ease, 0), 0, 2e-6) << i;
    EXPECT_NEAR(Fraction(ease, 0.3F), Known[i][0], 1e-5) << i;
    EXPECT_NEAR(Fraction(ease, 0.8F), Known[i][1], 1e-5) << i;
    EXPECT_NEAR(Fraction(ease, 1), 1, 2e-6) << i;
  }
  // Ease values run from 0 to 30, so 31 and -1 are the nearest ones outside, and both give an
  // empty function.
  EXPECT_FALSE(TweenEaseFunctions::GetDefaultEasyFunc(static_cast<EaseType>(EaseCount)));
  EXPECT_FALSE(TweenEaseFunctions::GetDefaultEasyFunc(static_cast<EaseType>(-1)));
}

TEST(EaseTest, TheBouncesJoinTheirPiecesWithoutAJump) {
  for (const EaseType ease : {EaseType::InBounce, EaseType::OutBounce, EaseType::InOutBounce}) {
    // The steepest part of a bounce has a slope of about 5.5, or 0.0055 for a step of 0.001, so a
    // difference above 0.007 means that two pieces don't meet.
    for (float p = 0; p < 1; p += 0.001F) ASSERT_NEAR(Fraction(ease, p), Fraction(ease, p + 0.001F), 0.007) << p;
  }
}

class TweenTest : public test::EngineTest {
 protected:
  // Notes everything that the tween announces, and a bar after each frame of Run.
  Tweener<float>& Traced(float from, float to, float time) {
    return Tweener<float>::Do(from, to, time)
        .ListenStart([this] { trace += "start "; })
        .ListenUpdate([this](Tweener<float>& tween) { trace += fmt::format("{:g} ", tween.Current()); })
        .ListenComplete([this] { trace += "complete "; })
        .ListenClose([this] { trace += "close "; });
  }

  std::string Run(int frames, float seconds = Quarter) {
    for (int i = 0; i < frames; ++i) {
      Step(1, seconds);
      trace += "| ";
    }
    // Taking the trace also empties it, so each Run returns what has happened since the one
    // before, including calls made between the two.
    return std::exchange(trace, {});
  }

  template <class T>
  T Halfway(Tweener<T>& tween) {
    // Update is called directly, without frames, so the tween has to be fresh for half its time to
    // mean halfway.
    tween.Update(tween.TotalTime() / 2);
    return tween.Current();
  }

  std::string trace;
};

TEST_F(TweenTest, StartsInOneTickAndStepsFromTheNextAfterItsDelay) {
  // The first frame only starts the tween. The delay of 0.3 s needs two frames of 0.25 s, and what
  // is left over isn't carried into the run, so the first value, 5, comes in the fourth frame.
  const auto tween = Traced(0, 10, 0.5F).SetDelay(0.3F).Share();
  EXPECT_EQ(Run(6), "start | | | 5 | 10 complete | | ");
  // Once the tween has completed, the manager no longer shares it and this handle is the sole
  // owner.
  EXPECT_EQ(tween.use_count(), 1);
  tween->Close();
  TweenManager::Instance().AddTween(*tween);
  EXPECT_EQ(Run(1), "close | ");
}

TEST_F(TweenTest, ItsSettingsShapeTheRun) {
  Traced(0, 8, 0);
  EXPECT_EQ(Run(2), "start | 8 complete | ");
  // The time scale applies to the delay as well: a frame counts as 0.5 s, so the delay takes one
  // frame instead of two. Halfway, InQuad gives 0.25 of 8, which is 2.
  Traced(0, 8, 1).SetDelay(0.5F).SetTimeScale(2).SetEase(EaseType::InQuad);
  EXPECT_EQ(Run(4), "start | | 2 | 8 complete | ");
  // An ease outside the enumeration puts the tween at its end value from the first step, though it
  // still completes on time.
  Traced(0, 8, 0.5F).SetEase(static_cast<EaseType>(99));
  EXPECT_EQ(Run(3), "start | 8 | 8 complete | ");
  Traced(0, 8, 0.5F).SetAnim({{0, 0}, {0.5F, 2}, {1, 1}});
  EXPECT_EQ(Run(3), "start | 16 | 8 complete | ");
  EXPECT_EQ(Traced(0, 1, 1).SetTimeScale(0).TimeScale(), 0.01F);
  EXPECT_EQ(Traced(0, 1, 1).SetTimeScale(1000).TimeScale(), 100);
}

TEST_F(TweenTest, LoopsRepeatTurnBackOrAddUp) {
  // The loop count is the number of repeats after the first pass, so 2 makes three passes. A
  // PingPang repeat goes back and forth again, which adds two legs each time and gives five here.
  Traced(0, 10, Quarter).SetLoop(2, LoopType::Reset);
  EXPECT_EQ(Run(4), "start | 10 | 10 | 10 complete | ");
  Traced(0, 10, Quarter).SetLoop(2, LoopType::PingPang);
  EXPECT_EQ(Run(6), "start | 10 | 0 | 10 | 0 | 10 complete | ");
  Traced(0, 10, 0.5F).SetLoop(-1, LoopType::Addtion);
  EXPECT_EQ(Run(7), "start | 5 | 10 | 15 | 20 | 25 | 30 | ");
}

TEST_F(TweenTest, ClosingCancelsAWaitingTweenAndAddingAgainStartsAfresh) {
  const auto tween = Traced(0, 4, 1).Share();
  tween->Close();
  EXPECT_EQ(Run(2), "close | | ");
  TweenManager::Instance().AddTween(*tween);
  // Adding a tween that is already waiting has no effect; the trace shows one start.
  TweenManager::Instance().AddTween(*tween);
  EXPECT_EQ(Run(3), "start | 1 | 2 | ");
  tween->Close();
  TweenManager::Instance().AddTween(*tween);
  EXPECT_EQ(Run(2), "close start | 1 | ");
}

TEST_F(TweenTest, HandlersMayMakeTweensOrFailWithoutHoldingUpTheOthers) {
  // The tween made inside the start handler has to wait for the next tick. In that tick the outer
  // tween throws, yet the inner one still starts, and the error is recorded once.
  Tweener<float>::Do(0, 1, 0).ListenStart([this] { Traced(0, 1, 0); }).ListenUpdate([] {
    throw std::runtime_error("failed");
  });
  EXPECT_EQ(Run(3), "| start | 1 complete | ");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(TweenTest, EachValueTypeHasItsOwnWayBetweenTheEnds) {
  constexpr auto Huge = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(Halfway(Tweener<std::int64_t>::Do(0, -3, 1)), -1);
  // The distance between these ends doesn't fit in 64 bits and OutBack overshoots the end, so the
  // result has to stop at the largest value instead of wrapping round.
  EXPECT_EQ(Halfway(Tweener<std::int64_t>::Do(-Huge, Huge, 1).SetEase(EaseType::OutBack)), Huge);
  EXPECT_EQ(Halfway(Tweener<glm::vec4>::Do({0, 0, 0, 0}, {2, 4, 6, 8}, 1)), glm::vec4(1, 2, 3, 4));
  EXPECT_EQ(Tweener<Color>::Do({}, {}, 1).Current(), Color::Clear());
  EXPECT_GT(Halfway(Tweener<Color>::Do(Color::Black(), Color::White(), 1).SetEase(EaseType::OutBack)).r, 1);
  EXPECT_EQ(Halfway(Tweener<std::string>::Do("from", "to", 1)), "to");
  // A rotation takes the shorter way: 270 degrees is 90 backwards, and half of that is 315.
  EXPECT_NEAR(ToEuler(Halfway(Tweener<Quat>::Do(NoRotation, FromEuler({0, 0, 270}), 1))).z, 315, 0.01);

  for (const Vec3 to : {Vec3(0, 3, 0), Vec3(-3, 0, 0)}) {
    // With Slerp set, length and direction change separately. Halfway between lengths 1 and 3 the
    // length is 2, and 45 degrees round x is the square root of 2. Opposite directions still keep
    // the length, passing through x = 0.
    auto& arc = static_cast<TweenerVector3&>(Tweener<Vec3>::Do({1, 0, 0}, to, 1));
    arc.Slerp = true;
    EXPECT_NEAR(glm::length(Halfway<Vec3>(arc)), 2, 1e-5);
    EXPECT_NEAR(arc.Current().x, to.y > 0 ? std::sqrt(2) : 0, 1e-5);
  }

  struct Typist : Tweener<std::string> {
    std::string ChangeData(float progress) override { return To().substr(0, TruncateToInt(progress * To().size())); }
  };
  EXPECT_EQ(Halfway(Tweener<std::string>::Do<Typist>("", "abcd", 1)), "ab");
}

TEST_F(TweenTest, TheManagerSurvivesASceneChangeButNotItsDriver) {
  Traced(0, 8, 2);
  Scene::Instance().Change();
  EXPECT_EQ(Run(2), "start | 1 | ");
  // The start handler destroys the driver's node in the middle of a tick. The older tween has
  // already moved to 2 in that tick, then both are dropped; the next tween made gets a working
  // driver again.
  Tweener<float>::Do(0, 1, 0).ListenStart([] { Scene::Instance().FindNode("TweenManager")->DestroyNow(); });
  EXPECT_EQ(Run(2), "2 | | ");
  Traced(0, 5, 0);
  EXPECT_EQ(Run(2), "start | 5 complete | ");
}

TEST_F(TweenTest, AnotherDriverTakesOverTheTicks) {
  struct ByHand : IUpdateManager {
    void Init(TweenManager&) override {}
  } driver;
  Traced(0, 8, 2);
  TweenManager::Instance().SetAutoManager(driver);
  TweenManager::Instance().SetAutoManager(driver);
  Scene::Instance().FindNode("TweenManager")->Destroy();
  Step(2);
  driver.OnUpdateHandle(1);
  driver.OnUpdateHandle(1);
  EXPECT_EQ(trace, "start 4 ");
}

TEST_F(TweenTest, ASequenceIdlesOneStepBetweenItsTweens) {
  Tweener<float>& first = Traced(0, 3, 0.3F);
  // Appending the same tween twice runs it once. A child starts and takes its first step in the
  // same frame, unlike a tween on its own, then one frame passes idle before the next child and
  // one before the sequence completes.
  auto& sequence = Tweener<>::Sequence().Append(first).Append(first).Append(Traced(3, 6, 0.3F));
  sequence.ListenComplete([this] { trace += "done "; }).Start();
  EXPECT_EQ(Run(9, 0.1F), "| start 1 | 2 | 3 complete | | start 4 | 5 | 6 complete | done | ");
}

TEST_F(TweenTest, InsertedTweensRunOnTheSequencesClock) {
  auto& sequence = Tweener<>::Sequence().Insert(1, Traced(0, 7, 0)).Insert(0, Traced(0, 2, 1));
  sequence.ListenComplete([this] { trace += "done "; }).SetTimeScale(2);
  EXPECT_EQ(Run(2), "| start 1 | ");
  // The sequence's clock already stands at 0.5, one frame of 0.25 s doubled, so a tween inserted
  // at 0.3 has missed its time: no 9 appears below, and the sequence doesn't wait for it.
  sequence.Insert(0.3F, Traced(0, 9, 0));
  // Both times empty in the same step, and leave in two.
  EXPECT_EQ(Run(3), "2 complete start 7 complete | | done | ");
}

TEST_F(TweenTest, AChildClosedBeforeItsTurnIsStartedAfreshAndRuns) {
  Tweener<float>& queued = Traced(0, 2, 0.2F);
  Tweener<>::Sequence().AppendInterval(0.1F).Append(queued).ListenComplete([this] { trace += "done "; }).Start();
  queued.Close();
  EXPECT_EQ(Run(6, 0.1F), "close | | | start 1 | 2 complete | done | ");

  Tweener<float>& inserted = Traced(5, 7, 0.2F);
  Tweener<>::Sequence().Insert(0.1F, inserted).ListenComplete([this] { trace += "done "; }).Start();
  inserted.Close();
  EXPECT_EQ(Run(4, 0.1F), "close | start 6 | 7 complete | done | ");
}

TEST_F(TweenTest, ATweenHandedOverLateIsStillSteppedOnceAFrame) {
  Tweener<float>& late = Traced(0, 8, 2);
  auto& sequence = Tweener<>::Sequence().AppendInterval(5);
  EXPECT_EQ(Run(2), "start | 1 | ");
  // The tween is already running when the sequence takes it. It goes on from 1 without a second
  // start, and steps of 1 show that it isn't advanced twice in a frame.
  sequence.Insert(Quarter, late);
  EXPECT_EQ(Run(2), "2 | 3 | ");
}

TEST_F(TweenTest, ClosingASequenceClosesAllItHoldsEvenFromInside) {
  const auto sequence = Tweener<>::Sequence().Share();
  sequence->Append(Traced(0, 4, 1)).Append(Traced(0, 4, 1)).Insert(9, Traced(0, 4, 1));
  // This child closes its own sequence in the middle of a step. The three traced children announce
  // their close before the sequence does, and this untraced one makes the fourth in the closed
  // list.
  sequence->Insert(0, Tweener<float>::Do(0, 1, 1).ListenUpdate([&] { sequence->Close(); }));
  sequence->ListenClose([this] { trace += "sequence "; });
  EXPECT_EQ(Run(3), "| start 1 close close close sequence | | ");
  EXPECT_EQ(sequence->ClosedTweeners().size(), 4);
  EXPECT_FALSE(sequence->Completed());

  EXPECT_THAT([&] { sequence->SetEase({}); }, ThrowsMessage<std::exception>(StrEq("SequenceTweener禁止设置缓动类型")));
  EXPECT_THAT([&] { sequence->SetAnim({}); }, ThrowsMessage<std::exception>(StrEq("SequenceTweener禁止设置运动曲线")));
  EXPECT_THAT([&] { sequence->SetLoop(1, {}); }, ThrowsMessage<std::exception>(StrEq("SequenceTweener禁止设置循环")));
}

TEST_F(TweenTest, AJobGoesOnInTheFrameInWhichItsTweenEnds) {
  struct Waiter : Component {
    // The task comes in as a parameter, so the coroutine's frame holds its own share of it while
    // the job waits.
    static Job Await(std::shared_ptr<TweenerTask> task, std::string* trace) {
      co_await task;
      *trace += "resumed ";
    }
  };
  Node::Create().Add<Waiter>().StartJob(Waiter::Await(Traced(0, 1, Quarter).GetTask(), &trace));
  EXPECT_EQ(Run(2), "start | 1 complete resumed | ");
}

TEST_F(TweenTest, ShortcutsWriteTheirTargetAndEndQuietlyWhenItIsGone) {
  Node& parent = Node::Create();
  parent.SetLocalPosition({100, 0, 0});
  parent.SetLocalRotation(FromEuler({0, 0, 10}));
  Node &world = parent.AddChild(), &local = parent.AddChild(), &anchored = parent.AddChild();
  TweenerTransformExtend::DoMove(world, {}, {8, 0, 0}, 0.5F);
  TweenerTransformExtend::DoRotate(world, NoRotation, FromEuler({0, 0, 90}), 0.5F);
  TweenerTransformExtend::DoMoveLocal(local, {}, {8, 0, 0}, 0.5F);
  TweenerTransformExtend::DoRotateLocal(local, NoRotation, FromEuler({0, 0, 90}), 0.5F);
  TweenerTransformExtend::DoAnchoredPos(anchored, {}, {0, 8}, 0.5F);
  TweenerGraphicExtend::DoColor(world.Add<Graphic>(), Color::Clear(), Color::White(), 0.5F);
  // The ends are limited to the range 0 to 1 before the tween runs: from 1.5 to -1 becomes 1 to 0,
  // which is 0.5 halfway, where the raw ends would give 0.25.
  TweenerGraphicExtend::DoAlpha(local.Add<Graphic>(), 1.5F, -1, 0.5F);
  TweenerGraphicExtend::DoAlpha(parent.Add<AlphaGroup>(), 0, 3, 0.5F);
  const auto scale = TweenerTransformExtend::DoScale(anchored, Vec3(1), Vec3(1.5F), 0.5F).Share();
  // The colour changes after the alpha tween is made and must survive it, since that tween writes
  // only the alpha.
  local.Get<Graphic>()->SetColor(Color::Black());
  Run(2);

  EXPECT_NEAR(world.WorldPosition().x, 4, 1e-3);
  EXPECT_NEAR(ToEuler(world.WorldRotation()).z, 45, 0.01);
  EXPECT_EQ(local.LocalPosition().x, 4);
  EXPECT_NEAR(ToEuler(local.WorldRotation()).z, 55, 0.01);
  EXPECT_EQ(anchored.AnchoredPosition(), Vec2(0, 4));
  EXPECT_EQ(anchored.LocalScale(), Vec3(1.25F));
  EXPECT_EQ(world.Get<Graphic>()->GetColor(), Color::White() * 0.5F);
  EXPECT_EQ(local.Get<Graphic>()->GetColor(), Color::Black().WithAlpha(0.5F));
  EXPECT_EQ(parent.Get<AlphaGroup>()->Alpha(), 0.5F);

  // Half of the 0.5 s is left and ten short frames cover 0.625 s, so the tweens run out with their
  // targets gone.
  parent.DestroyNow();
  Step(10, Quarter / 4);
  EXPECT_TRUE(scale->Completed());
}

}  // namespace
}  // namespace Corvane::Tween
