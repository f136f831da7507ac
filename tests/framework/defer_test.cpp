/*
 * Checks the guards that act at the start and end of a scope, and the awaiters that turn other
 * kinds of waits into tasks. The tests advance frames by hand with Step and look at the tasks in
 * between.
 */
#include "framework/defer/defer.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/defer/awaiters.h"
#include "support/http_server.h"
#include "support/shell.h"

namespace Corvane {
namespace {

using namespace Defer;
using namespace engine;
using ExtensionMethods::GetAwaiter;
using testing::ElementsAre;
using DeferTest = test::EngineTest;

struct Runner : Component {};

// The guard lives in the coroutine's frame, so "release" is logged both when the frames run out
// and when the job is stopped early. The log must outlive the job.
Job HoldFor(int frames, std::string* log) {
  const ActionDefer guard([log] { *log += "hold "; }, [log] { *log += "release "; });
  while (frames-- > 0) co_await NextFrame();
}

TEST(Defer, AGuardHandsOverItsValuesWhileItIsArmed) {
  std::vector<int> seen;
  const auto note = [&](int value) { seen.push_back(value); };
  {
    IntDefer guard(note, 1, 2);
    guard.SetDisuse();
    guard.Dispose();
    EXPECT_EQ(static_cast<int>(guard), 2);
    guard.Use().Dispose();
    guard.Dispose();
  }
  // 1 comes from the construction and again from Use; the Dispose in between does nothing, as the
  // guard is disarmed. 2 comes only twice, although two calls and the end of the scope follow.
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre(1, 1, 2, 2));
  {
    const BoolDefer guard(note);
    // Without values of its own the guard is silent at first and hands over false at its end.
    EXPECT_TRUE(seen.empty());
  }
  EXPECT_THAT(seen, ElementsAre(0));
}

TEST_F(DeferTest, AnActionGuardReleasesHoweverItsJobEnds) {
  std::string log;
  Node::Create().Add<Runner>().StartJob(HoldFor(9, &log)).Stop();
  EXPECT_EQ(log, "hold release ");

  EXPECT_THAT([&] { ActionDefer([&] { log.clear(); }, nullptr); },
              testing::ThrowsMessage<ExceptionCheck::ArgumentNullException>(testing::StartsWith("空引用\r\nFile:")));
  // The missing second action is refused before the first one runs, or the log would be empty.
  EXPECT_FALSE(log.empty());
}

TEST_F(DeferTest, EachKindOfWaitCompletesItsTask) {
  struct Gate : WaitObject {
    bool KeepWaiting() const override { return shut; }
    bool shut = true;
  };
  const auto gate = std::make_shared<Gate>();
  // This wait sets up the host that the scene change removes, so the later wait on the same gate
  // has to manage without it.
  GetAwaiter(gate);
  Scene::Instance().Change();  // Takes the host along.

  std::string log;
  std::function<void()> complete;
  const WebRequestPtr request = WebRequest::Get(test::HttpServer::DeadUrl());
  const Task<> web = GetAwaiter(request);
  const Task<> job = GetAwaiter(Node::Create().Add<Runner>().StartJob(HoldFor(2, &log)));
  const Task<> polled = GetAwaiter(gate);
  const Task<> called = GetAwaiter([&](std::function<void()> callback) { complete = callback; });
  EXPECT_FALSE(web.IsDone());
  Step();
  EXPECT_FALSE(job.IsDone() || polled.IsDone() || called.IsDone());

  gate->shut = false;
  complete();
  Step();
  EXPECT_TRUE(job.IsDone() && polled.IsDone() && called.IsDone());
  // The callback completes its task once; a second call throws.
  EXPECT_ANY_THROW(complete());
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  // The request goes to a dead address, yet its task ends without failure: it reports only that
  // the wait is over.
  EXPECT_TRUE(web.IsDone() && !web.HasFailed());
}

}  // namespace
}  // namespace Corvane
