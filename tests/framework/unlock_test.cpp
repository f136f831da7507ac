/*
 * Tests conditions written as text, whose operands become parts joined by boolean operators, and
 * the listeners that wait for such a condition to hold. The handle makes parts through `Unlocks`
 * and keeps them by condition, so a test can fetch the very part that listeners hang on and raise
 * its event by hand. A listener's data is read through a function when the event comes, so tests
 * change a string first and raise the event after.
 */
#include <gmock/gmock.h>

#include "framework/formula/boolean_parser.h"
#include "framework/unlock/unlock_state_handle.h"
#include "support/shell.h"

namespace Corvane::UnlockState {
namespace {

enum class Kind { None, Word };

// Holds when the data, a text, contains its value.
struct WordPart : IUnlockPart<Kind> {
  Kind PartKey() const override { return Kind::Word; }
  std::string PartValue() const override { return word; }
  bool CheckState(const std::any& data) const override {
    return std::any_cast<std::string>(data).find(word) != std::string::npos;
  }
  engine::Subscription AddStateChangeListen(StateChangedAction action) override { return changed.Subscribe(action); }
  void RemoveStateChangeListen(engine::Subscription subscription) override { changed.Unsubscribe(subscription); }
  void RemoveAllListen() override { changed.Clear(); }
  void Dispose() override {}

  std::string word;
  // Subscriptions of the handle end up here, so its listener count shows what the handle has left
  // behind.
  engine::Event<bool> changed;
};

// The constructor is private, and the base is a friend so that it can build the one instance.
// `Reset` is made public for the tests.
class Unlocks : public UnlockStateHandle<Unlocks, Kind> {
 public:
  using UnlockStateHandle::Reset;

 private:
  friend UnlockStateHandle;
  Unlocks() = default;

  // Null stands for a kind without a part; the handle then falls back on the default state.
  Part GetUnlockPart(Kind keyEnum, const std::string& valueStr) override {
    const auto part = std::make_shared<WordPart>();
    part->word = valueStr;
    return keyEnum == Kind::Word ? part : nullptr;
  }
};

class UnlockTest : public test::EngineTest {
 protected:
  bool Holds(const std::string& condition, std::string data) { return unlocks.CheckUnlockState(condition, data); }
  // Parts come in reverse order of the text, so the front one belongs to the last operand: "wine"
  // in "+1tea&!1wine". The cast holds only for conditions whose last operand is a word.
  std::shared_ptr<WordPart> LastPart(const std::string& condition) {
    return std::static_pointer_cast<WordPart>(unlocks.GetUnlockParts(condition).front());
  }
  // Each call makes a new pointer, so a test that wants to remove its callback later has to keep
  // the one it added.
  Unlocks::Callback Noting(char letter) {
    return std::make_shared<std::function<void()>>([this, letter] { called += letter; });
  }
  // The text is captured by reference, so that later changes are seen; it must outlive the
  // listener.
  static Unlocks::GetDataFunc Reading(const std::string& text) {
    return [&text] { return text; };
  }

  Unlocks& unlocks = Unlocks::Instance();
  std::string called;
};

TEST_F(UnlockTest, OperandsBecomePartsOrElseTheDefaultPart) {
  EXPECT_TRUE(Holds("", ""));
  EXPECT_TRUE(Holds("+1tea&!1wine", "tea"));
  EXPECT_FALSE(Holds("+1tea&!1wine", "tea wine"));
  EXPECT_EQ(LastPart("+1tea&!1wine")->PartValue(), "wine");
  EXPECT_THROW(Holds("1tea&", "tea"), BooleanLogicExpressionParser::SyntaxError);

  for (const bool fallback : {false, true}) {
    unlocks.SetDefaultPartState(fallback);
    // The first two do not have the form of a number followed by a value, and 9 is not a `Kind`.
    // All three take the default state instead of throwing, unlike the broken expression above.
    for (const char* unreadable : {"1.5tea", " 1tea", "9tea"}) EXPECT_EQ(Holds(unreadable, "tea"), fallback);
  }
}

TEST(UnlockPartText, TheKeyIsTheGroupNumberedLikeThePlaceOfTheMatch) {
  // The match starts at place 1, as "茶" counts as one character and not as its three bytes, so
  // group 1 is the key. Starting at place 2, as below, it finds no group 2 and gives nothing.
  EXPECT_THAT(SplitPartText(R"(#(\d+))", "茶#12").value(), testing::FieldsAre("12", "12"));
  EXPECT_FALSE(SplitPartText(R"(#(\d+))", "茶几#12"));
  // A matcher that recursed for each character could run out of stack on a text this long.
  EXPECT_EQ(SplitPartText(R"(^\d+)", std::string(200'000, '1') + "tea").value().value, "tea");
}

TEST_F(UnlockTest, EachListenerIsCalledWhenTheConditionHoldsForItsOwnData) {
  std::string mine, yours, theirs = "tea";
  const auto once = Noting('o'), lasting = Noting('l');
  // The condition already holds for this data when the listener is added. It is neither called
  // then nor kept for later, so no "x" turns up in `called`.
  unlocks.AddListen("1tea", Noting('x'), Reading(theirs));
  for (int i = 0; i < 2; ++i) {
    unlocks.AddListen("1tea", once, Reading(mine));
    // With the two trailing flags false, adding the callback twice makes it run twice and stay;
    // with the defaults above, "o" comes once and is gone.
    unlocks.AddListen("1tea", lasting, Reading(yours), false, false);
  }
  const auto part = LastPart("1tea");

  mine = "tea";
  // `mine` already fits, but an event that carries false calls nobody.
  part->changed(false);
  EXPECT_EQ(called, "");
  part->changed(true);
  EXPECT_EQ(called, "o");
  yours = "tea";
  part->changed(true);
  EXPECT_EQ(called, "oll");

  // Both additions of `lasting` share one subscription to the part, and removing the callback once
  // takes both away.
  EXPECT_EQ(part->changed.ListenerCount(), 1);
  unlocks.RemoveListen("1tea", lasting);
  EXPECT_EQ(part->changed.ListenerCount(), 0);
}

TEST_F(UnlockTest, ClearingEvenFromACallbackDropsListenersAndParts) {
  std::string data;
  unlocks.AddListen("1tea", std::make_shared<std::function<void()>>([&] { unlocks.ClearAllListen(); }), Reading(data));
  // Fetched before the event, since the callback drops the handle's parts and a later request
  // builds new ones. Holding it also keeps the part alive while its own event runs.
  const auto old = LastPart("1tea");
  data = "tea";
  old->changed(true);
  EXPECT_EQ(old->changed.ListenerCount(), 0);
  const auto renewed = LastPart("1tea");
  EXPECT_NE(renewed, old);
  unlocks.Reset();
  EXPECT_NE(LastPart("1tea"), renewed);
}

}  // namespace
}  // namespace Corvane::UnlockState
