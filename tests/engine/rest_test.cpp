/*
 * Checks how long the engine says it can go without a frame, and what a rest does to the clocks.
 * The first test starts one reason for a frame after another on a fresh node and compares the
 * reported seconds; the second takes such a rest while a job is waiting.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/jobs/waits.h"
#include "engine/scene/node.h"
#include "support/shell.h"

namespace {

using namespace engine;
using RestTest = test::EngineTest;

// Stands for nothing being due at all. It is compared for equality, since the difference of two
// infinities is not a number.
constexpr double Forever = std::numeric_limits<double>::infinity();

struct Busy : Component {
  // Overriding the call is enough to ask for frames, even with nothing in it.
  void OnFrame() override {}
};

struct Resting : Component {
  void OnLateFrame() override {}
  bool AtRest() const override { return true; }
};

double SecondsAtRest() { return Engine::Current().SecondsAtRest(); }

TEST_F(RestTest, WhateverNeedsTheNextFrameKeepsTheGameFromResting) {
  struct Case {
    const char* what;
    std::function<void(Component&)> start;
    double rest;
    // Undoes what destroying the node would leave behind, such as the text entry held by Input.
    std::function<void()> stop = [] {};
  };
  const Case cases[] = {
      {"nothing", [](Component&) {}, Forever},
      {"a component with a frame call", [](Component& host) { host.GetNode().Add<Busy>(); }, 0},
      {"one that says it rests, once it has started",
       [this](Component& host) {
         host.GetNode().Add<Resting>();
         Step();
       },
       Forever},
      {"a job for the next frame", [](Component& host) { host.StartJob([]() -> Job { co_await NextFrame(); }()); }, 0},
      {"a job at the end of the frame",
       [](Component& host) { host.StartJob([]() -> Job { co_await EndOfFrame(); }()); }, 0},
      {"a job that asks each frame",
       [](Component& host) { host.StartJob([]() -> Job { co_await Until([] { return false; }); }()); }, 0},
      {"a job that waits for input",
       [](Component& host) { host.StartJob([]() -> Job { co_await UntilInput([] { return false; }); }()); }, Forever},
      {"a job asleep", [](Component& host) { host.StartJob([]() -> Job { co_await Seconds(3); }()); }, 3},
      {"a node that ends later", [](Component& host) { host.GetNode().AddChild().DestroyAfter(2); }, 2},
      {"a call for the next frame", [](Component&) { Engine::Current().Post([] {}); }, 0},
      {"input", [](Component&) { Input::Instance().Push(KeyInput{.key = Key::A}); }, 0},
      // The input method may answer by its own connection, which ends no wait for the desktop.
      {"text being entered",
       [](Component&) {
         Input::Instance().SetTextEntry(Rect{10, 10, 100, 20});
       },
       0, [] { Input::Instance().SetTextEntry(std::nullopt); }},
      {"a change to the picture",
       [](Component& host) {
         host.GetNode().SetLocalPosition({1, 2, 0});
       },
       0},
  };
  Screen::Instance();  // Which draws what changed.
  for (const Case& each : cases) {
    Node& node = Node::Create();
    Component& host = node.Add<Component>();
    Step(3);  // The new node was drawn, and the frame after it found nothing more.
    // A leftover from the case before would show here, before this one has begun.
    ASSERT_EQ(SecondsAtRest(), Forever) << each.what;
    each.start(host);
    if (each.rest == Forever) {
      EXPECT_EQ(SecondsAtRest(), Forever) << each.what;
    } else {
      EXPECT_NEAR(SecondsAtRest(), each.rest, 1e-4) << each.what;
    }
    each.stop();
    node.Destroy();
    Step(3);
  }
}

TEST_F(RestTest, ARestMovesTheClocksAsEmptyFramesWouldAndTheWaitEndsInTheFrameAfterIt) {
  Component& host = Node::Create().Add<Component>();
  double woke = 0;
  // The variable comes in as a parameter, because the temporary lambda and any captures would be
  // gone by the time the job resumes.
  host.StartJob([](double& woke) -> Job {
    co_await Seconds(2);
    woke = Time::Elapsed();
  }(woke));
  Step(3);
  const std::int64_t frame = Time::Frame();

  Time::SetScale(0.5F);  // What is left of the two seconds of game time takes twice as long.
  const double rest = SecondsAtRest();
  // If 0.05 seconds had passed, 1.95 would remain, which at half speed last 3.9.
  EXPECT_NEAR(rest, (2 - Time::Elapsed()) * 2, 1e-4);
  // Stops one frame short, so that the Step below is the frame in which the wait ends.
  Engine::Current().Rest(rest - test::FrameSeconds);
  // Rest moves the clocks but resumes no waiting job and counts no frame.
  EXPECT_EQ(woke, 0);
  EXPECT_EQ(Time::Frame(), frame);
  EXPECT_NEAR(Time::UnscaledElapsed(), 3 * test::FrameSeconds + rest - test::FrameSeconds, 1e-4);
  Step();
  EXPECT_NEAR(woke, 2, 1e-4);

  Time::SetScale(0);
  host.StartJob([]() -> Job { co_await Seconds(1); }());
  Step(3);
  EXPECT_EQ(SecondsAtRest(), Forever) << "time stands still";
}

}  // namespace
