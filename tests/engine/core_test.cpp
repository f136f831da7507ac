/*
 * Checks the engine's basic services through their public calls: logging, events and hooks, the
 * census of live objects, restarts, file replacement, text conversion, colours, rotations and the
 * ordered map. Tests that need a running engine use the shared fixture, which supplies the
 * captured log, the data folder and the options; the plain ones at the end call pure functions.
 * Logged errors are collected with TakeErrors, which several tests use to check what went wrong on
 * purpose.
 */
#include <gmock/gmock.h>

#include "engine/core/census.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/utf.h"
#include "engine/disk/files.h"
#include "support/shell.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using CoreTest = test::EngineTest;

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Tick() { ++total; }
  int total = 0;
};

// Inlined, this function would have no frame of its own and its name could be missing from the
// trace.
[[gnu::noinline]] void ComplainAboutTheTea() {
  LogWarning("the tea is cold");
  LogError("the tea is gone");
}

TEST_F(CoreTest, AnErrorSaysWhereItWasLoggedFrom) {
  ComplainAboutTheTea();
  ASSERT_EQ(log.size(), 2U);
  // Only the error carries a trace; the warning's stays empty.
  EXPECT_EQ(log[0].stackTrace, "");
  EXPECT_THAT(log[1].stackTrace, testing::HasSubstr("(anonymous namespace)::ComplainAboutTheTea()"));
  EXPECT_THAT(log[1].stackTrace, testing::Not(testing::HasSubstr("CallStack")));
  EXPECT_THAT(log[1].stackTrace, testing::HasSubstr("TestBody"));
  EXPECT_THAT(log[1].stackTrace, testing::Not(testing::HasSubstr("/")));
  TakeErrors();
}

TEST_F(CoreTest, AnEventMayBeChangedOrDestroyedWhileItFires) {
  auto event = std::make_unique<Event<>>();
  std::string calls;
  // Declared ahead of the first listener, which captures it by reference, and filled in further
  // down, before the event first fires.
  Subscription second{};
  event->Subscribe([&] {
    calls += 'a';
    event->Unsubscribe(second);
    // Listeners added during a firing wait for the next one. The second firing therefore runs a,
    // the throwing one and b, then this one, which destroys the event before the 'x' added after
    // it gets a turn.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { calls += 'x'; });
  });
  second = event->Subscribe([&] { calls += 'x'; });
  event->Subscribe([] { throw std::runtime_error("broken"); });
  event->Subscribe([&] { calls += 'b'; });

  (*event)();
  (*event)();
  EXPECT_EQ(calls, "abab");
  EXPECT_FALSE(event);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(CoreTest, MethodSubscriptionsAreRecognisedAndEndWithTheirOwner) {
  Event<int> event;
  Counter kept;
  auto shortLived = std::make_unique<Counter>();
  event.Subscribe(kept, &Counter::Add);
  // The same method twice makes two subscriptions, and one Unsubscribe ends just one of them: a
  // total of 10 would mean none had ended, 0 that both had.
  event.Subscribe(kept, &Counter::Add);
  event.Subscribe(*shortLived, &Counter::Tick);
  EXPECT_TRUE(event.IsSubscribed(kept, &Counter::Add));
  EXPECT_FALSE(event.IsSubscribed(kept, &Counter::Tick));

  event.Unsubscribe(kept, &Counter::Add);
  shortLived.reset();
  event(5);
  EXPECT_EQ(kept.total, 5);
  EXPECT_EQ(event.ListenerCount(), 1U);
}

TEST_F(CoreTest, ACensusCountsTheLiveObjectsAndTheSubscriptionsOfEachOwner) {
  // An owner without an entry in the census counts as holding 0.
  const auto held = [](const Object& owner) {
    const EventCensus census = TakeEventCensus();
    const auto found = std::ranges::find(census.owned, &owner, [](const auto& entry) { return entry.first.Get(); });
    return found == census.owned.end() ? 0 : found->second;
  };
  // Counts are compared with these baselines, since objects and subscriptions may exist before the
  // test adds its own.
  const std::size_t ownerlessBefore = TakeEventCensus().ownerless;
  const std::size_t objectsBefore = LiveObjectCount();
  Counter kept;
  // A copy counts as a live object in its own right.
  auto shortLived = std::make_unique<Counter>(kept);
  EXPECT_EQ(LiveObjectCount(), objectsBefore + 2);
  Event<int> first;
  auto second = std::make_unique<Event<int>>();
  Event<int> third;
  for (Event<int>* event : {&first, second.get(), &third}) {
    event->Subscribe(kept, &Counter::Add);
    event->Subscribe(*shortLived, &Counter::Add);
  }
  const Subscription ended = first.Subscribe([] {});
  third.Subscribe([] {});
  EXPECT_EQ(held(kept), 3U);
  EXPECT_EQ(held(*shortLived), 3U);
  EXPECT_EQ(TakeEventCensus().ownerless, ownerlessBefore + 2);

  // The middle one, so that the others must still be found past it.
  second.reset();
  shortLived.reset();
  first.Unsubscribe(ended);
  EXPECT_EQ(held(kept), 2U);
  EXPECT_EQ(LiveObjectCount(), objectsBefore + 1);
  EXPECT_TRUE(std::ranges::all_of(TakeEventCensus().owned, [](const auto& entry) { return bool(entry.first); }));
  EXPECT_EQ(TakeEventCensus().ownerless, ownerlessBefore + 1);
}

TEST_F(CoreTest, AHookAnswersWithItsLastListener) {
  Hook<int, int> hook;
  EXPECT_EQ(hook(1), std::nullopt);
  hook.Subscribe([](int n) { return n + 1; });
  hook.Subscribe([](int n) { return n * 10; });
  // Both listeners get the original 4, giving 5 and 40; passing the answer along would give 50.
  EXPECT_EQ(hook(4), 40);
}

TEST_F(CoreTest, ARestartForgetsSlotsAndRepeatsTheSeededDraws) {
  Slot<Counter>().total = 3;
  // Repeats only if the same number of draws precede it after each start, here none. Over the full
  // int range, two seeds are very unlikely to agree by chance.
  const int first = Random::Shared().Int(INT_MIN, INT_MAX);
  Restart();
  EXPECT_EQ(Slot<Counter>().total, 0);
  EXPECT_EQ(Random::Shared().Int(INT_MIN, INT_MAX), first);
  options.seed = 2;
  Restart();
  EXPECT_NE(Random::Shared().Int(INT_MIN, INT_MAX), first);
}

TEST_F(CoreTest, AFailedReplacementKeepsTheOldFile) {
  const auto path = dataDir.Path() / "new/folder/file";
  ASSERT_TRUE(ReplaceFile(path, "old"));
  std::filesystem::create_directory(path.string() + ".partial");  // In the way of the new content.
  EXPECT_FALSE(ReplaceFile(path, "new"));
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(TakeErrors().size(), 1U);
  EXPECT_EQ(ReadFile(path.parent_path()), std::nullopt);
}

TEST(Utf, CountsUnitsKeepsPairsWholeAndSurvivesBrokenBytes) {
  EXPECT_EQ(Utf16Length("茶😀a"), 4U);
  // The emoji takes two UTF-16 units, so a limit of 2 falls inside its pair and the whole emoji is
  // dropped.
  EXPECT_EQ(Utf16Prefix("茶😀a", 2), "茶");
  EXPECT_EQ(Utf16Prefix("茶😀a", 3), "茶😀");
  // The literal is split because \xFF would otherwise take the b as another hex digit. The cut-off
  // sequence E8 8C becomes one replacement character, not two.
  EXPECT_EQ(ToUtf16("a\xFF"
                    "b\xE8\x8C"),
            u"a\uFFFDb\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(Math, ColoursParse) {
  // Short forms double each digit, so #F808 gives FF880088, and a missing alpha means FF.
  const std::pair<const char*, const char*> cases[] = {
      {"#f80", "FF8800FF"}, {"#F808", "FF880088"}, {"#123456", "123456FF"}, {"#12345678", "12345678"},
      {"Red", "FF0000FF"},  {"#12345", "none"},    {"#12345g", "none"},     {"", "none"}};
  for (const auto& [text, hex] : cases) {
    const auto color = Color::Parse(text);
    EXPECT_EQ(color ? color->ToHex() : "none", hex) << text;
  }
}

TEST(Math, EulerAnglesComeBack) {
  // Angles come back from 0 up to 360, so -45 returns as 315.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, -45})), Vec3(20, 130, 315)), 1e-3);
  EXPECT_LT(glm::distance(FromEuler({0, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 1, 0)), 1e-5);
}

TEST(OrderedMap, CopiesWalkInInsertionOrder) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
  map.erase(1);
  // A new key goes to the end even though 0 is the smallest.
  map[0] = 'd';
  const auto copy = map;
  map.clear();
  EXPECT_THAT(copy, ElementsAre(std::pair(9, 'a'), std::pair(5, 'c'), std::pair(0, 'd')));
  // Erasing 1 moved 5 forward, and lookup by key must still find it in the copy.
  EXPECT_EQ(copy.at(5), 'c');
}

}  // namespace
