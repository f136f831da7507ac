/*
 * Deals numbered cards into a row 700 wide and checks how the panel spaces them, enlarges the one
 * under the pointer, removes a clicked one and glides a new one in. NumberCard passes pointer
 * events on to the panel's card functions. Each card sits in a holder of its own, whose width sets
 * the spacing, and the fixture reaches holder and copy through the card's parent.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "widgets/card_hand/card_auto_show_panel.h"

namespace {

using namespace engine;
using namespace test;
using Panel = Corvane::SingleComponent::CardAutoShowPanel;

class NumberCard : public Panel::IUICard, public PointerHandler {
 public:
  // The factory that the panel calls for an item with a value. The data must hold an int, or
  // any_cast throws.
  static IUICard* Make(const std::any& data, Node& parent) {
    Node& node = parent.AddChild("Card");
    node.SetSize({100, 150});
    node.Add<Image>().SetSprite(Resources::Load<Sprite>("UI/card"));
    Node& label = node.AddChild();
    label.Stretch(14);
    label.Add<Text>().SetText(std::to_string(std::any_cast<int>(data)));
    return &node.Add<NumberCard>([&](NumberCard& card) { card.Data = data; });
  }

  bool Takes(const PointerEvent&) const override { return true; }
  void OnPointer(const PointerEvent& event) override {
    if (event.kind == PointerEvent::Kind::Click) IUICard_OnClick(*this);
    if (event.kind == PointerEvent::Kind::Enter) IUICard_OnMouseEnter(*this, event);
    if (event.kind == PointerEvent::Kind::Exit) IUICard_OnMouseLeave(*this, event);
  }
};

class CardHandTest : public EngineTest {
 protected:
  void Deal(int count) {
    std::vector<std::any> items{std::any()};  // An item without a value gets no card.
    for (int number = 0; number < count; ++number) items.emplace_back(number);
    panel.Load(items, &NumberCard::Make);
    Step();
  }

  Node& Card(int index) const { return panel.Cards().at(index)->GetNode(); }
  float HolderWidth(int index) const { return Card(index).Parent()->Size().x; }
  Node* Clone(int index) const { return Card(index).Parent()->FindChild("Show_Clone"); }

  Node& row = MakeOverlay().AddChild("Hand");
  // Must stay below row: members are initialised in the order of declaration, and this one uses
  // row.
  Panel& panel = row.Add<Panel>([this](Panel& made) {
    row.SetSize({700, 200});
    made.Content = row;
    made.EveryCardWidth = 100;
  });
};

TEST_F(CardHandTest, CardsSpreadWhileTheyFitAndOverlapWhenTheyDoNot) {
  // The widths equal (700 - 100) / count, with 150 as the limit: 12 cards get 50 each, while 3
  // would get 200 and stay at 150.
  for (const auto& [count, width] : {std::pair(3, 150.0F), {5, 120}, {12, 50}}) {
    Deal(count);
    ASSERT_EQ(row.ChildCount(), count);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(HolderWidth(i), width);
      EXPECT_EQ(Card(i).WorldPosition(), Vec3(360 + width * (i - (count - 1) / 2.0F), 540, 0));
    }
  }
  Deal(0);
  EXPECT_EQ(row.ChildCount(), 0);
}

TEST_F(CardHandTest, TheCardUnderThePointerGrowsAndIsCopiedOnTop) {
  Deal(8);
  Hover(Card(3));
  const Ref<Node> clone = Clone(3);
  // One step covers a tenth of the way: the scale from 1 towards 1.3, the width from 75 towards
  // 130.
  EXPECT_NEAR(Card(3).LocalScale().x, 1.03, 1e-5);
  EXPECT_NEAR(HolderWidth(3), 75 + 5.5, 1e-3);
  StepSeconds(2);
  Snapshot("card_hand");
  ASSERT_TRUE(clone) << "the copy took the pointer off the card";
  EXPECT_NEAR(clone->LocalScale().x, 1.3, 1e-3);
  EXPECT_NEAR(HolderWidth(3), 130, 0.01);

  PointerDown(CenterOf(Card(3)), 0);  // A finger as well as the mouse.
  // The card and one copy; the second pointer must not add another.
  EXPECT_EQ(Card(3).Parent()->ChildCount(), 2);
  PointerUp(CenterOf(Card(3)), 0);
  Hover(Card(6));
  EXPECT_FALSE(Clone(3));
  EXPECT_TRUE(Clone(6));

  panel.CheckMouseEnter = false;
  PointerDown(CenterOf(Card(1)), 0);
  StepSeconds(2);
  EXPECT_FALSE(Clone(6) || Clone(1));
  EXPECT_NEAR(Card(6).LocalScale().x, 1, 1e-3);
}

TEST_F(CardHandTest, AClickedCardLeavesOnlyWithTheOwnersConsent) {
  Deal(3);
  // Nobody listens yet, so this click has to leave the card in the hand.
  Click(Card(1));
  int asked = 0;
  panel.OnRemoveCard.Subscribe([&](Panel::IUICard& card) { return ++asked, std::any_cast<int>(card.Data) == 1; });
  Click(Card(0));
  EXPECT_EQ(panel.Cards().size(), 3U);

  Click(Card(1));
  EXPECT_EQ(row.ChildCount(), 2);
  EXPECT_EQ(std::any_cast<int>(panel.Cards().at(1)->Data), 2);
  EXPECT_FALSE(panel.RemoveCard(*NumberCard::Make(1, *row.Parent()))) << "a card that is not in the hand";
  // Only the two clicks were asked about; the foreign card is refused without a question.
  EXPECT_EQ(asked, 2);
}

TEST_F(CardHandTest, ADealtCardGlidesInAndCannotBePlayedOnTheWay) {
  Deal(2);
  panel.OnRemoveCard.Subscribe([] { return true; });
  panel.AddCard(2, {460, 1040, 0});
  Step();
  // The position is relative to the holder, so the zero checked at the end means that the card has
  // arrived.
  EXPECT_EQ(Card(2).AnchoredPosition(), Vec2(90, 360));
  Click(Card(2));
  EXPECT_FALSE(Clone(2));

  panel.SetEnabled(false);
  panel.SetEnabled(true);
  StepSeconds(1);
  EXPECT_TRUE(panel.MovingCard()) << "switching it off stops it until the next load";

  Deal(2);
  panel.AddCard(2, {460, 1040, 0});
  EXPECT_TRUE(StepUntil([&] { return !panel.MovingCard(); }, 1));
  EXPECT_EQ(Card(2).AnchoredPosition(), Vec2(0));
  EXPECT_TRUE(panel.RemoveCard(*panel.Cards().back()));
}

}  // namespace
