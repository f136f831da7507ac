/*
 * Builds small layout trees on an overlay canvas, lets the engine lay them out and compares the
 * boxes with sizes worked out by hand. Paragraph acts as wrapping text: its height wish follows
 * from the width its node has got, so widths must be settled before heights. BoxOf gives a node's
 * place from its parent's upper left, as the expectations are written.
 */
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;

// Wraps like a text with lines 10 high, and counts how often it is asked.
struct Paragraph : Component, LayoutSource {
  SizeWish Wish(Axis axis) override {
    ++asked;
    if (axis == Axis::Horizontal) return {.preferred = length};
    // A node without width counts as 1 wide, which keeps the division finite. A length of 500 at
    // 200 wide gives 3 lines, 30 high.
    return {.preferred = 10 * std::ceil(length / std::max(GetNode().Size().x, 1.0F))};
  }
  void SetLength(float newLength) {
    length = newLength;
    MarkLayoutDirty(GetNode());
  }
  float length = 0;
  int asked = 0;
};

// Left, top, width and height, from the parent's upper left.
std::vector<float> BoxOf(const Node& node) {
  const Rect outer = node.Parent()->LocalRect(), own = node.LocalRect();
  const Vec3 at = node.LocalPosition();
  // Local y grows upwards, so the top is the parent's upper edge less the child's.
  return {at.x + own.x - outer.x, outer.Max().y - at.y - own.Max().y, own.width, own.height};
}
using Box = std::vector<float>;

class LayoutTest : public test::EngineTest {
 protected:
  static Node& Sized(Node& parent, Vec2 size) {
    Node& node = parent.AddChild();
    node.SetSize(size);
    return node;
  }

  Node& MakeChat() {
    Node& chat = Sized(canvas, {400, 0});
    chat.Add<ColumnLayout>().SetSpacing(4);
    chat.Add<SizeFitter>();
    return chat;
  }

  static Paragraph& AddBubble(Node& chat, float length) {
    Node& row = chat.AddChild();
    row.Add<RowLayout>().SetAlign(Align::TopRight);
    Node& bubble = row.AddChild();
    bubble.Add<ColumnLayout>().SetPadding(5);
    // The cap takes in the padding of 5 on both sides, so the text gets at most 200.
    bubble.Add<LayoutElement>().SetMaxPreferred(Axis::Horizontal, 210);
    return bubble.AddChild().Add<Paragraph>([&](Paragraph& text) { text.length = length; });
  }

  Node& canvas = test::MakeOverlay();
};

TEST_F(LayoutTest, BubblesHugShortTextsAndWrapLongOnesWithinOneFrame) {
  Node& chat = MakeChat();
  Paragraph& text = AddBubble(chat, 50);
  AddBubble(chat, 500);
  Step();
  EXPECT_EQ(BoxOf(chat.Child(0).Child(0)), (Box{340, 0, 60, 20}));
  // 500 + 10 is capped at 210, three lines and the padding make 40, and 400 - 210 leaves 190 on
  // the left.
  EXPECT_EQ(BoxOf(chat.Child(1).Child(0)), (Box{190, 0, 210, 40}));
  EXPECT_EQ(chat.Size().y, 64);

  text.SetLength(300);
  Step();
  EXPECT_EQ(BoxOf(chat.Child(1)), (Box{0, 34, 400, 40}));

  chat.SetSize({110, 0});
  RebuildLayoutNow(chat);
  // Bubbles 110 wide leave 100 for text: 300 takes three lines and 500 takes five, with 10 of
  // padding added to both.
  EXPECT_EQ(chat.Size().y, 40 + 4 + 60);
}

TEST_F(LayoutTest, OnlyWhatChangedIsAskedAgainAndAnIdlePassDrawsNothing) {
  Node& chat = MakeChat();
  Paragraph& old = AddBubble(chat, 500);
  Step();
  old.asked = 0;
  AddBubble(chat, 30);
  Step();
  EXPECT_EQ(old.asked, 0);

  const auto revision = Scene::Instance().Revision();
  for (LayoutGroup* group : chat.GetAllInChildren<LayoutGroup>()) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      group->Measure(axis);
      group->Arrange(axis);
    }
  }
  RebuildLayoutNow(chat);
  Step(2);
  EXPECT_EQ(Scene::Instance().Revision(), revision);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSqueezesOnlyWhatGives) {
  Node& row = Sized(canvas, {300, 40});
  row.Add<RowLayout>().SetSpacing(10);
  row.AddChild().Add<Image>().SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(Picture(30, 20))));
  Paragraph& text = row.AddChild().Add<Paragraph>([](Paragraph& each) { each.length = 100; });
  row.AddChild().Add<LayoutElement>().SetWidth({.flexible = 1});
  Node& plain = Sized(row, {40, 40});
  Step();
  EXPECT_EQ(BoxOf(row.Child(0)), (Box{0, 10, 30, 20}));
  // Of 300, the other children take 30 + 100 + 40 and the three gaps 30, so 100 is spare for the
  // flexible one.
  EXPECT_EQ(row.Child(2).Size().x, 100);
  EXPECT_EQ(BoxOf(plain), (Box{260, 0, 40, 40}));

  text.SetLength(400);
  Step();
  // The picture, the plain node and the gaps keep 100, so the text is squeezed to 200 and wraps
  // into two lines.
  EXPECT_EQ(BoxOf(row.Child(1)), (Box{40, 10, 200, 20}));
  EXPECT_EQ(BoxOf(plain), (Box{260, 0, 40, 40}));
}

TEST_F(LayoutTest, FollowsChildrenThatLeaveResizeOrAreIgnored) {
  Node& column = MakeChat();
  Node &first = Sized(column, {0, 10}), &second = Sized(column, {0, 20}), &third = Sized(column, {0, 40});
  const auto height = [&] {
    Step();
    return column.Size().y;
  };
  EXPECT_EQ(height(), 78);
  first.SetSize({0, 15});
  EXPECT_EQ(height(), 83);
  second.SetActive(false);
  EXPECT_EQ(height(), 59);
  third.Add<LayoutElement>().SetIgnored(true);
  EXPECT_EQ(height(), 15);
  first.Destroy();
  EXPECT_EQ(height(), 0);

  Node& copy = Instantiate(column, &canvas);
  // The first child is gone, so index 0 is the copy of the inactive second. The third's ignored
  // mark was copied too, hence 20 below and not 64.
  copy.Child(0).SetActive(true);
  EXPECT_EQ(height(), 0);
  EXPECT_EQ(copy.Size().y, 20);
}

TEST_F(LayoutTest, AGridWrapsOrSharesItsWidth) {
  Node& node = Sized(canvas, {340, 0});
  auto& grid = node.Add<GridLayout>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({10, 5});
  grid.SetAlign(Align::Top);
  node.Add<SizeFitter>();
  for (int i = 0; i < 5; ++i) node.AddChild();
  Step();
  // Three columns need 320 of the 340, a fourth would need 430. Centring leaves 10 on the left, so
  // the second column starts at 120.
  EXPECT_EQ(BoxOf(node.Child(4)), (Box{120, 55, 100, 50}));
  EXPECT_EQ(node.Size().y, 105);

  grid.SetColumns(2);
  grid.SetCellSize({0, 50});
  Step();
  // A cell width of 0 shares the room: (340 - 10) / 2 = 165.
  EXPECT_EQ(BoxOf(node.Child(3)), (Box{175, 55, 165, 50}));
  EXPECT_EQ(node.Size().y, 160);
}

}  // namespace
