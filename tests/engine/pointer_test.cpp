/*
 * Sends presses, moves and keys into a scene with a button centred on a panel and checks who hears
 * of them. Clicks are counted by a subscription made in the fixture, while Record gathers the
 * events of chosen nodes into one shared list, so that their order across nodes shows.
 */
#include "support/pointer.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/event_trigger.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;
using namespace test;
using Kind = PointerEvent::Kind;
using Kinds = std::vector<Kind>;

// A button in the middle of a panel.
class PointerTest : public EngineTest {
 protected:
  PointerTest() {
    button.OnClick.Subscribe([this] { ++clicks; });
  }

  static Node& Box(Node& parent, Vec2 size) {
    Node& node = parent.AddChild("Box");
    node.SetSize(size);
    node.Add<Image>();
    return node;
  }

  void Record(Node& node, const Kinds& kinds) {
    for (const Kind kind : kinds) {
      // GetOrAdd lets repeated calls for a node share a trigger. Subscribing to the drag kinds
      // also makes the node one that takes drags, which the drag test relies on.
      node.GetOrAdd<EventTrigger>().On(kind).Subscribe([this](const PointerEvent& event) {
        heard.push_back(event.kind);
        if (event.kind == Kind::Drag) dragged += event.delta;
      });
    }
  }

  // Must be declared before the button, whose initialiser uses it.
  Node& panel = Box(MakeCanvas(), {600, 600});
  Button& button = Box(panel, {200, 100}).Add<Button>();
  // The second point is 240 to the right: past the button's half width of 100 but within the
  // panel's 300.
  const Vec2 middle{360, 640}, beside{600, 640};
  Kinds heard;
  Vec2 dragged{};
  int clicks = 0;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  Box(button.GetNode(), {20, 20});
  PointerDown(middle);
  EXPECT_EQ(button.CurrentLook(), Control::Look::Pressed);
  EXPECT_EQ(button.GetNode().Get<Image>()->Tint(), Control::Tints().pressed);
  PointerMove(beside);
  EXPECT_EQ(button.GetNode().Get<Image>()->Tint(), Color::White());
  PointerUp(beside);
  DragBetween(beside, middle);
  EXPECT_EQ(clicks, 0);

  DragBetween(middle, middle + Vec2(60, 0));  // From the label onto the button, and nothing takes drags.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.CurrentLook(), Control::Look::Hovered);
}

TEST_F(PointerTest, AnUnusableButtonShowsItAndStillStopsTheClick) {
  Record(panel, {Kind::Click});
  panel.Add<AlphaGroup>().SetInteractable(false);
  Click(button);
  button.Press();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(button.GetNode().Get<Image>()->Tint(), Control::Tints().disabled);
}

TEST_F(PointerTest, ADragClimbsPastTheButtonAndCancelsItsClick) {
  Record(button.GetNode(), {Kind::Down, Kind::Up});
  Record(panel, {Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
  Drag(button.GetNode(), {0, 18}, 3);
  // The drag goes to the panel, since the button listens for none. The button gets its Up before
  // the drag begins, and the release then makes no click.
  EXPECT_EQ(heard, (Kinds{Kind::Down, Kind::Up, Kind::BeginDrag, Kind::Drag, Kind::Drag, Kind::EndDrag}));
  EXPECT_NEAR(dragged.y, 18, 0.01);
  EXPECT_EQ(clicks, 0);

  Drag(button.GetNode(), {0, 5});
  // A travel of 5 is too short to start a drag, so it still counts as a click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HoverFollowsWhatMovesUnderAStillMouse) {
  Record(panel, {Kind::Exit});
  Record(button.GetNode(), {Kind::Enter, Kind::Exit});
  Hover(button.GetNode());
  button.GetNode().SetAnchoredPosition({0, 200});
  Step();
  // The mouse is now below the button but still over the panel, so the one Exit is the button's.
  EXPECT_EQ(heard, (Kinds{Kind::Enter, Kind::Exit}));
  Input::Instance().Push(PointerInput{PointerInput::Kind::Leave});
  Step();
  EXPECT_EQ(heard.size(), 3U);
}

TEST_F(PointerTest, FingersActOnTheirOwnAndLeaveNoHover) {
  Record(panel, {Kind::Drag});
  PointerDown(middle, 0);
  PointerDown(beside, 1);
  PointerMove(beside + Vec2(0, 50), 1);
  PointerUp(middle, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dragged, Vec2(0, 50));
  // After a mouse click the button would stay Hovered; a lifted finger leaves nothing behind.
  EXPECT_EQ(button.CurrentLook(), Control::Look::Normal);

  PointerDown(middle, 0);
  Input::Instance().Push(PointerInput{PointerInput::Kind::Leave, middle, 0});
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.CurrentLook(), Control::Look::Normal);
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnNode) {
  // This takes the button along with the panel, so from the press on the test goes by screen
  // points and uses neither reference.
  panel.Add<EventTrigger>().On(Kind::Down).Subscribe([this] { panel.DestroyNow(); });
  Record(panel, {Kind::Up, Kind::Drag, Kind::Click});
  DragBetween(beside, middle);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PointerTest, OneControlHasTheKeyboard) {
  struct Field : Control {
    bool FocusesOnPress() const override { return true; }
    void OnKeyboard(const InputEvent&) override { ++keys; }
    int keys = 0;
  };
  Field& field = Box(panel, {50, 50}).Add<Field>();
  Click(field);
  PressKey(Key::A);
  ClickAt(beside);
  // The click on the panel took the focus away, so this key does not reach the field.
  PressKey(Key::A);
  EXPECT_EQ(field.keys, 1);

  field.Focus();
  EXPECT_TRUE(field.HasFocus());
  panel.SetActive(false);
  EXPECT_EQ(Control::Focused(), nullptr);
}

}  // namespace
