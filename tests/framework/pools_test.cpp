/*
 * Checks in which order pools lend their objects, what happens to those still out on recovery, and
 * which idle ones survive a change of scene. Get takes the object that came back last and creates
 * one when none is idle; Set, ClearDict and RecoveryAll bring objects back.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/scene.h"
#include "framework/pools/generic_comp_pool.h"
#include "support/shell.h"

namespace Corvane {
namespace {

using engine::Node;
using engine::Ref;
using PoolTest = test::EngineTest;

struct Cup : engine::Component {};

Ref<Cup> NewCup() { return Node::Create("cup").Add<Cup>(); }
Node* Holder() { return engine::Scene::Instance().FindNode("对象池<T>"); }

TEST(GeneralPool, LendsWhatCameBackLastAndNothingTwice) {
  int made = 0;
  GeneralPool<int> pool([&] { return ++made; }, [](int id) { return id + 100; }, [](int id) { return id % 100; });
  // The entries c and a both hold 101. ClearDict returns 101 and 102 as ids 1 and 2 and must
  // ignore the repeat; Get then lends 102, 101 and a new 103.
  std::map<char, int> lent = {{'a', pool.Get()}, {'b', pool.Get()}, {'c', 101}};
  pool.ClearDict(lent);
  EXPECT_TRUE(lent.empty());
  for (const int expected : {102, 101, 103}) EXPECT_EQ(pool.Get(), expected);
  EXPECT_EQ(GeneralPool<int*>().Get(), nullptr);
}

TEST_F(PoolTest, RecoveryParksEverythingThatIsStillLent) {
  GenericCompPool<Cup> pool(NewCup, nullptr, nullptr);
  const Ref<Cup> returned = pool.Get(), lent = pool.Get(), broken = pool.Get();
  pool.Set(returned);
  broken->GetNode().DestroyNow();
  pool.RecoveryAll();
  // The destroyed object is skipped, and lent is parked last, so it is the next to go out.
  EXPECT_THAT(Holder()->Children(), testing::ElementsAre(&returned->GetNode(), &lent->GetNode()));
  EXPECT_FALSE(lent->GetNode().IsActive());
  EXPECT_EQ(pool.Get(), lent);
  EXPECT_EQ(lent->GetNode().GetAll<CompPoolKey>().size(), 1);
}

TEST_F(PoolTest, IdleObjectsThatWentWithTheirSceneAreNotLent) {
  // This pool is default-constructed and given its creator later, unlike passing; its idle object
  // outlives the scene change.
  GenericCompPool<Cup> lasting;
  lasting.ResetCreate(NewCup);
  GenericCompPool<Cup> passing(NewCup, nullptr, nullptr);
  const Ref<Cup> kept = lasting.Get(), lost = passing.Get();
  lasting.Set(kept);
  passing.Set(lost);
  engine::Scene::Instance().Change();
  EXPECT_FALSE(lost);
  EXPECT_TRUE(passing.Get());
  EXPECT_TRUE(kept && lasting.Get() == kept);
}

}  // namespace
}  // namespace Corvane
