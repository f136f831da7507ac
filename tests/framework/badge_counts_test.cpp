/*
 * Checks how counts rise through the tree of types, how keys match and which change events fire.
 * Build installs a tree and registers Note for the ids 1 to 4, Note records the type of each event
 * in order, and Counts reads the same four nodes under one key. Most tests use a chain with its
 * root at 1 and its leaf at 4, so a list of counts reads from the root down.
 */
#include <gmock/gmock.h>

#include "framework/badges/red_pointer_manager.h"
#include "support/shell.h"

namespace {

using Corvane::RedPointer::RedPointerEntry;
using testing::ElementsAre;

RedPointerType Type(int id) { return static_cast<RedPointerType>(id); }

class BadgeCountsTest : public test::EngineTest, public engine::Object {
 protected:
  RedPointerManager& Build(const std::vector<RedPointerEntry>& entries) {
    // The entries are captured by value, because the stored source can be called after the
    // caller's temporary list is gone.
    RedPointerManager::SetTreeSource([entries] { return entries; });
    RedPointerManager& badges = RedPointerManager::Instance();
    // Id 4 is registered twice on purpose: the events expected below name it once for each change.
    for (int id : {1, 2, 3, 4, 4}) badges.RegistorRedPointerChanged(Type(id), *this, &BadgeCountsTest::Note);
    return badges;
  }
  // 1 <- 2 <- 3 <- 4
  RedPointerManager& Chain(int depthOfLeaf) { return Build({{1, 0}, {2, 1}, {3, 2}, {4, 3, "", depthOfLeaf}}); }

  static std::vector<int> Counts(std::string_view key) {
    std::vector<int> counts;
    for (int id : {1, 2, 3, 4}) counts.push_back(RedPointerManager::Instance().GetRedPointerMsgCount(Type(id), key));
    return counts;
  }

  void Note(RedPointerType type, const RedPointerManager::RedPointerKey&) { fired.push_back(static_cast<int>(type)); }
  std::vector<int> fired;
};

TEST_F(BadgeCountsTest, AnAddRisesAsFarAsItsDepthAndIsAskedForByPrefix) {
  RedPointerManager& badges = Chain(3);
  badges.AddRedPointer(RedPointerType::天赋面板_天赋项, "NaturalGift,12");
  // A depth of 3 includes the leaf itself, so 4, 3 and 2 take the count and 1 does not. The events
  // come from the highest node down.
  EXPECT_THAT(fired, ElementsAre(2, 3, 4));
  EXPECT_THAT(Counts("NaturalGift"), ElementsAre(0, 1, 1, 1));
  // A key of separators alone matches every entry, while the empty key finds nothing on the leaf.
  EXPECT_THAT(Counts(",;"), ElementsAre(0, 1, 1, 1));
  EXPECT_THAT(Counts(""), ElementsAre(0, 1, 1, 0));
  // Prefixes are compared by whole parts: "1" is not the part "12".
  EXPECT_THAT(Counts("NaturalGift,1"), ElementsAre(0, 0, 0, 0));

  badges.Clear();
  badges.AddRedPointer(Type(9), "NaturalGift");
  EXPECT_THAT(Counts(",;"), ElementsAre(0, 0, 0, 0));
  // Neither Clear nor the add to an id outside the tree has fired an event.
  EXPECT_EQ(fired.size(), 3);
}

TEST_F(BadgeCountsTest, KeysThatJoinToTheSameTextAreOneEntry) {
  RedPointerManager& badges = Chain(0);
  // "a,bc" and "ab;c" both join to "abc", so the second add raises the first entry, which keeps
  // its own parts: "a" finds 2 and "ab" finds none. The empty key is stored as "null".
  for (const char* key : {"a,bc", "ab;c", ""}) badges.AddRedPointer(Type(4), key);
  EXPECT_THAT(Counts("a"), ElementsAre(2, 2, 2, 2));
  EXPECT_THAT(Counts("ab"), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(Counts("null"), ElementsAre(1, 1, 1, 1));
}

TEST_F(BadgeCountsTest, ARemovalTakesOneCountOfEachMatchingKey) {
  RedPointerManager& badges = Chain(3);
  for (const char* key : {"Gift,7", "Gift,7", "Gift,9", "Mail"}) badges.AddRedPointer(Type(4), key);
  badges.RemoveRedPointer(Type(4), "Gift");
  EXPECT_THAT(Counts("Gift,7"), ElementsAre(0, 1, 1, 1));
  EXPECT_THAT(Counts("Gift,9"), ElementsAre(0, 0, 0, 0));
  // One "Gift,7" and the "Mail" are left, which makes 2 on the nodes within the leaf's depth.
  EXPECT_THAT(Counts(""), ElementsAre(0, 2, 2, 0));
}

TEST_F(BadgeCountsTest, ARemovalOnAParentReachesOnlyTheDescendantsThatFeedIt) {
  RedPointerManager& badges = Chain(2);
  badges.AddRedPointer(Type(4), "K");
  badges.AddRedPointer(Type(3), "K");
  fired.clear();
  badges.RemoveRedPointer(Type(3), "K", true);
  // The leaf feeds 3 and no further, so its removal fires 3 and 4. The count added on 3 itself had
  // risen to the root, so taking it fires 1, 2 and 3.
  EXPECT_THAT(fired, ElementsAre(3, 4, 1, 2, 3));
  EXPECT_THAT(Counts("K"), ElementsAre(0, 0, 0, 0));

  badges.AddRedPointer(Type(4), "K");
  badges.RemoveRedPointer(Type(2), "K");
  // With a depth of 2 the leaf does not feed 2, and a removal there leaves its count alone.
  EXPECT_EQ(Counts("K").back(), 1);
}

TEST_F(BadgeCountsTest, LaterEntriesWinAndACycleIsLeftAsRoots) {
  // The last entry for 4 puts it below 2. 1 and 2 name each other and 3 names itself, so each of
  // them becomes a root: a count on 4 reaches 2 but not 1.
  RedPointerManager& badges = Build({{4, 1}, {1, 2}, {2, 1}, {3, 3}, {4, 2}});
  EXPECT_TRUE(Logged("循环"));
  badges.AddRedPointer(Type(4), "K");
  badges.AddRedPointer(Type(3), "K");
  EXPECT_THAT(Counts("K"), ElementsAre(0, 1, 1, 1));
}

TEST(GenericBadgeCounts, ManagersOfAnyEnumerationStandSideBySide) {
  enum class Tab { Shop = 1 };
  struct Config : Corvane::RedPointer::IRedPointerConfig {
    explicit Config(int number) : id(number) {}
    int ID() const override { return id; }
    // Makes a chain by number: 1 has the parent 0 and is a root, and 2 hangs below 1.
    int ParentID() const override { return id - 1; }
    std::string Name() const override { return {}; }
    int BubbleDeep() const override { return 0; }
    int id;
  };
  const std::vector configs = {Config(1), Config(2)};
  Corvane::RedPointer::RedPointerManager<Tab> first(configs), second(configs);
  // Tab{2} has no enumerator but is a valid value, since a scoped enumeration has a fixed
  // underlying type.
  first.AddRedPointer(Tab{2}, "sale");
  EXPECT_EQ(first.GetRedPointerMsgCount(Tab::Shop), 1);
  EXPECT_EQ(second.GetRedPointerMsgCount(Tab::Shop), 0);
}

}  // namespace
