/*
 * Pins down the timing of the game's tweens by stepping quarter-second frames and comparing exact
 * values and listener traces. In these tests a tween's first frame only starts it, so after n
 * frames without a delay it has progressed by n - 1 quarters of a second. Tweens that are looked
 * at after closing, or after their manager is gone, are held through Share.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/shell.h"
#include "ui_anim/tween/game/tweener.h"
#include "ui_anim/tween/tweener.h"

namespace {

using namespace engine;

constexpr float Quarter = 0.25F;

using GameTweenTest = test::EngineTest;

TEST_F(GameTweenTest, ATweenMadeInAFrameCallStartsInThatFrameAndStepsInTheNext) {
  struct Maker : Component {
    void OnFrame() override {
      // Lets OnFrame run just once, so that a single tween is made.
      SetEnabled(false);
      Tweener<float>::Do(0, 10, 0.5F, Tween::Ease::InQuad)
          .SetDelay(0.3F)
          .ListenStart([this] { trace += "start "; })
          .ListenUpdate([this](Tweener<float>& tween) { trace += fmt::format("{} ", tween.Current()); })
          .ListenComplete([this] { trace += "complete "; });
    }
    std::string trace;
  };
  // Has the manager in place, with a frame behind it, before the maker exists, so the tween is not
  // what creates it.
  TweenManager::Instance();
  Step();
  Maker& maker = Node::Create().Add<Maker>();
  for (int frame = 0; frame < 6; ++frame) {
    Step(1, Quarter);
    maker.trace += "| ";
  }
  // The 0.3 s delay uses up the two frames after the start, and what is left of the second is not
  // carried over. The fourth frame is then halfway through 0.5 s, where InQuad gives 10 × 0.5² =
  // 2.5, and the fifth reaches the end.
  EXPECT_EQ(maker.trace, "start | | | 2.5 | 10 complete | | ");
}

TEST_F(GameTweenTest, RotationsGoAlongTheArcAndWhatHasNoWayBetweenShowsItsEnd) {
  auto& turn = TweenerQuaternion::Do(NoRotation, FromEuler({0, 0, 160}), 1, Tween::Ease::Linear);
  auto& past = TweenerQuaternion::Do(NoRotation, FromEuler({0, 0, 90}), 0.4F, Tween::Ease::OutBack);
  auto& count = TweenerLong::Do(0, 3, 0.5F, Tween::Linear);
  auto& noEase = TweenerVector2::Do({0, 0}, {3, 4}, 1, static_cast<Tween::Ease>(31));
  auto& text = Tweener<std::string>::Do("from", "to", 1, Tween::Ease::Linear);
  // One of the two frames counts, so everything below is read at 0.25 s: 160 × 0.25 = 40 degrees
  // for the first. OutBack, at 0.625 of its way, is already past its 90 degrees. The whole number
  // stands at 1.5 and shows 1, cut off and not rounded.
  Step(2, Quarter);
  EXPECT_NEAR(ToEuler(turn.Current()).z, 40, 0.01);
  EXPECT_GT(ToEuler(past.Current()).z, 95);
  EXPECT_EQ(count.Current(), 1);
  // A value outside the known eases shows the end at once, though the tween still runs for its
  // full time.
  EXPECT_EQ(noEase.Current(), Vec2(3, 4));
  EXPECT_FALSE(noEase.Completed());
  EXPECT_EQ(text.Current(), "to");
}

TEST_F(GameTweenTest, AnEndedTweenAnnouncesItsCloseAgainAndAClosedOneCanStartAfresh) {
  std::string trace;
  auto& instant = TweenerFloat::Do(0, 4, 0, Tween::Ease::Linear)
                      .ListenStart([&] { trace += "start "; })
                      .ListenUpdate([&](TweenerFloat& tween) { trace += fmt::format("{} ", tween.Current()); })
                      .ListenComplete([&] { trace += "complete "; })
                      .ListenClose([&] { trace += "close "; });
  const auto keptInstant = instant.Share();
  auto& again = TweenerFloat::Do(0, 4, 1, Tween::Ease::Linear);
  const auto keptAgain = again.Share();
  Step(2, Quarter);
  instant.Close();
  TweenManager::Instance().AddTween(instant);  // Refused, since it has completed.
  again.Close();
  Step(1, Quarter);
  // The refused tween adds no second start or close to the trace.
  EXPECT_EQ(trace, "start 4 complete close ");
  EXPECT_EQ(again.Current(), 1);

  TweenManager::Instance().AddTween(again);
  Step(3, Quarter);
  EXPECT_FALSE(again.Closed());
  // Three frames after being added again it stands at 4 × 0.5 = 2. Had it gone on from the 1 it
  // was closed at, it would show 3.
  EXPECT_EQ(again.Current(), 2);
  EXPECT_EQ(trace, "start 4 complete close ");
}

TEST_F(GameTweenTest, ItsManagerLivesAndDiesApartFromTheFrameworks) {
  const auto dropped = TweenerFloat::Do(0, 4, 1, Tween::Ease::Linear).Share();
  const auto framework = Corvane::Tween::Tweener<float>::Do(0, 4, 1).Share();
  Scene::Instance().Change();
  Step(2, Quarter);
  // Takes the manager away in mid-flight: the tween it was running stays at 1 and is not closed,
  // and the next Do works with a new manager.
  TweenManager::Instance().GetNode().DestroyNow();
  const auto next = TweenerFloat::Do(0, 4, 1, Tween::Ease::Linear).Share();
  const auto cancelled = TweenerFloat::Do(0, 4, 1, Tween::Ease::Linear).Share();
  cancelled->Close();
  Step(3, Quarter);

  EXPECT_EQ(dropped->Current(), 1);
  EXPECT_FALSE(dropped->Closed());
  // The framework's tween was stepped in all five frames, so it had the full second it needs.
  EXPECT_TRUE(framework->Completed());
  EXPECT_EQ(next->Current(), 2);
  EXPECT_EQ(cancelled->Current(), 0);
}

}  // namespace
