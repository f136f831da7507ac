/*
 * Operates scroll views, sliders, dropdowns and a whole form through injected pointer, wheel and
 * keyboard input. The functions at the top build the controls from plain boxes and labels, and the
 * fixtures assemble them on a canvas. Tests then drag, click or type, let time pass, and compare
 * offsets, values and notices with numbers that follow from the sizes. A scroll position is 1 at
 * the top and 0 at the end, while the offset grows from 0.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/mask.h"
#include "support/keyboard.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace {

using namespace engine;
using namespace test;

Node& Box(Node& parent, Vec2 size, std::uint32_t rgb = 0xFFFAF0) {
  Node& node = parent.AddChild("Box");
  node.SetSize(size);
  node.Add<Image>().SetColor(Color::Rgb(rgb));
  return node;
}

Text& Label(Node& parent, std::string words = {}) {
  Node& node = parent.AddChild("Label");
  node.Stretch({16, 0});
  Text& text = node.Add<Text>();
  text.SetStyle({.align = Align::Left});
  text.SetText(std::move(words));
  return text;
}

// The bar is a child of the masked window and not of the content, so it stays in place while the
// content moves. The content gets its height from its rows through the layout and the fitter.
ScrollView& MakeScrollView(Node& parent, Vec2 size) {
  Node& node = Box(parent, size, 0xEEDDBB);
  node.Add<Mask>();
  Node& content = node.AddChild("Content");
  content.Add<ColumnLayout>();
  content.Add<SizeFitter>();
  ScrollView& view = node.Add<ScrollView>();
  view.SetContent(content);

  Node& track = Box(node, {16, size.y}, 0xDDC8A0);
  track.Pin(Align::Right);
  // Anchored from the bottom to the top of the right edge, the track follows the window's height;
  // the delta adds 0 to that and gives a width of 16.
  track.SetAnchors({1, 0}, {1, 1});
  track.SetSizeDelta({16, 0});
  Node& handle = Box(track, {}, 0x6B4226);
  handle.Stretch();
  track.Add<ScrollBar>().SetHandle(handle);
  view.SetScrollBar(*track.Get<ScrollBar>());
  return view;
}

// The list and the line are only patterns for the dropdown to open from, so both are switched off.
Dropdown& MakeDropdown(Node& parent, int options) {
  Node& node = Box(parent, {300, 72}, 0xE8B04A);
  Dropdown& dropdown = node.Add<Dropdown>();
  dropdown.SetCaption(Label(node));
  dropdown.listTemplate = MakeScrollView(node, {200, 330}).GetNode();
  dropdown.listTemplate->SetActive(false);

  Node& line = Box(node, {0, 72});
  line.SetActive(false);
  dropdown.itemTemplate = line.Add<DropdownItem>();
  dropdown.itemTemplate->label = Label(line);
  dropdown.itemTemplate->mark = Box(line, {16, 16}, 0xB3261E);
  dropdown.itemTemplate->mark->Pin(Align::Right, {-36, 0});
  // Labels count from 1 but values from 0, so value 25 shows "第26位亲戚".
  for (int i = 0; i < options; ++i) dropdown.AddOption(fmt::format("第{}位亲戚", i + 1));
  return dropdown;
}

// Twenty buttons 100 high in a window 400 high: it scrolls by 1600.
class ScrollTest : public EngineTest {
 protected:
  ScrollTest() {
    for (int i = 0; i < 20; ++i) Box(content, {0, 100}).Add<Button>().OnClick.Subscribe([this] { ++clicks; });
    Step();
  }

  float Offset() const { return content.AnchoredPosition().y; }
  // After the time to coast, five more steps must leave the scene's revision alone: a view at rest
  // may not keep causing changes.
  void ExpectRest() {
    StepSeconds(4);
    const auto revision = Scene::Instance().Revision();
    Step(5);
    EXPECT_EQ(Scene::Instance().Revision(), revision);
    EXPECT_FALSE(view.IsMoving());
  }

  // Members are initialised in this order, and each is made from the one before, so they cannot be
  // rearranged.
  Node& canvas = MakeCanvas();
  ScrollView& view = MakeScrollView(canvas, {400, 400});
  Node& content = *view.Content();
  const Vec2 middle{360, 640};
  int clicks = 0;
};

TEST_F(ScrollTest, FollowsTheFingerCoastsAndComesToRest) {
  Drag(view.GetNode(), {0, 150});
  EXPECT_NEAR(Offset(), 150, 20);
  ExpectRest();
  // The drag covered 150, and the rest of the way is coasting. It began on a button but must not
  // count as a click.
  EXPECT_GT(Offset(), 400);
  EXPECT_EQ(clicks, 0);

  // A finger that has stopped throws nothing, and a press on a button stops the coasting.
  const float start = Offset();
  PointerDown(middle);
  PointerMove(middle - Vec2(0, 100));
  // Holding still for 30 steps uses up the finger's speed, so the release leaves the view exactly
  // 100 from where it started.
  Step(30);
  PointerUp(middle - Vec2(0, 100));
  ExpectRest();
  EXPECT_NEAR(Offset(), start - 100, 0.01);
  Drag(view.GetNode(), {0, 150});
  PointerDown(middle);
  EXPECT_FALSE(view.IsMoving());
}

TEST_F(ScrollTest, SpringsBackFromAnEndOrStopsHardAtIt) {
  Drag(view.GetNode(), {0, -300});
  // Past the end the content follows with less than half of the 300, and then springs back to 0.
  EXPECT_LT(Offset(), -30);
  EXPECT_GT(Offset(), -150);
  ExpectRest();
  EXPECT_EQ(Offset(), 0);

  view.elastic = false;
  Drag(view.GetNode(), {0, -300});
  EXPECT_EQ(Offset(), 0);
  // Position 0.2 is an offset of 0.8 * 1600 = 1280. The quick drag adds 190, and coasting must
  // cover the remaining 130 and stop dead at 1600.
  view.SetPosition(0.2F);
  Drag(view.GetNode(), {0, 190}, 2);
  ExpectRest();
  EXPECT_EQ(Offset(), 1600);
}

TEST_F(ScrollTest, WheelBarAndCodeAgreeOnThePosition) {
  float reported = -1;
  view.OnScrolled.Subscribe([&](Vec2 position) { reported = position.y; });
  ScrollBar& bar = *view.GetNode().GetInChildren<ScrollBar>();
  // At the top, turning up moves nothing and is not saved up. The two notches down give the whole
  // 240, and 1 - 240 / 1600 = 0.85.
  Wheel(view.GetNode(), 5);
  Wheel(view.GetNode(), -2);
  ExpectRest();
  EXPECT_NEAR(Offset(), 240, 0.01);
  EXPECT_FLOAT_EQ(reported, 0.85F);
  EXPECT_FLOAT_EQ(bar.Value(), 0.85F);

  // The handle is a fifth of the track, so it travels 320.
  Drag(bar.GetNode().Child(0), {0, -80});
  // 80 of the 320 is a quarter, so the position falls from 0.85 to 0.6.
  EXPECT_NEAR(view.Position(), 0.6, 0.001);

  ScrollIntoView(content.Child(19));
  Click(content.Child(19));
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(view.Position(), 0, 0.001);

  // Destroy takes effect only with the step, so the indexes stay valid during the loop. Two rows
  // of 100 then fit the window, and with nothing to scroll the position is 0 and the bar hides.
  for (int i = 2; i < 20; ++i) content.Child(i).Destroy();
  Step();
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(view.Position(), 0);
  EXPECT_FALSE(bar.GetNode().IsActive());
}

// The row inside the copy gets a sideways view of its own. A sideways drag moves that one and
// leaves the copy at 1, an upright drag passes through to the copy, and the copied bar moves the
// copy, not the original.
TEST_F(ScrollTest, ACopyScrollsItselfAndASidewaysViewLeavesUprightDragsToIt) {
  Node& strip = content.Child(1).AddChild();
  strip.SetSize({1000, 100});
  content.Child(1).Add<ScrollView>().SetContent(strip, ScrollView::Direction::Horizontal);
  ScrollView& copy = Instantiate(view, &canvas);
  Node& row = copy.Content()->Child(1);
  Drag(row, {-100, 0});
  EXPECT_GT(row.Get<ScrollView>()->Position(Axis::Horizontal), 0.1);
  EXPECT_EQ(copy.Position(), 1);
  Drag(row, {0, 100});
  EXPECT_LT(copy.Position(), 0.95);
  copy.GetNode().GetInChildren<ScrollBar>()->SetValue(0);
  EXPECT_EQ(copy.Position(), 0);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, ASliderKeepsItsDragFromTheView) {
  Node& track = Box(content.Child(1), {200, 40});
  Slider& slider = track.Add<Slider>();
  Node& fill = Box(track, {0, 40});
  slider.SetFill(fill);
  slider.SetHandle(Box(track, {40, 40}));
  Click(slider);
  EXPECT_NEAR(slider.Value(), 0.5, 0.001);
  // The press is 15 off the middle of the handle, and that distance is kept: the handle moves by
  // 50, not to 65. The fill grows from 100 to 150, and the 100 upwards do not scroll the view.
  DragBetween(CenterOf(track) + Vec2(15, 0), CenterOf(track) + Vec2(65, 100));
  EXPECT_NEAR(fill.Size().x, 150, 0.01);
  EXPECT_EQ(Offset(), 0);
}

using DropdownTest = EngineTest;

TEST_F(DropdownTest, ItsListEscapesMasksStaysOnScreenAndScrollsToTheChoice) {
  Node& window = Box(MakeCanvas(), {300, 72});
  window.Add<Mask>();
  window.Pin(Align::BottomRight);
  Dropdown& dropdown = Instantiate(MakeDropdown(Node::Draft(), 30), &window);
  std::vector<int> notices;
  dropdown.OnValueChanged.Subscribe([&](int value) { notices.push_back(value); });

  Choose(dropdown, 25);
  EXPECT_EQ(dropdown.OpenList(), nullptr);
  EXPECT_EQ(dropdown.GetNode().Child(0).Get<Text>()->GetText(), "第26位亲戚");

  Click(dropdown);
  const Rect list = Screen::AreaOf(*dropdown.OpenList());
  // The dropdown sits at the bottom of the screen and is 72 high, so its list has to open upwards
  // from there.
  EXPECT_NEAR(list.y, 72, 0.01);
  EXPECT_LE(list.Max().x, 720);
  // The row can be clicked without scrolling because the list opened at the current choice.
  // Choosing the same value again gives no second notice.
  Click(dropdown.OpenList()->Child(0).Child(25));
  EXPECT_EQ(notices, std::vector{25});
}

TEST_F(DropdownTest, ClosesWithoutChoosingAndLeavesNothingBehind) {
  Dropdown& dropdown = MakeDropdown(MakeCanvas(), 3);
  const std::size_t nodes = Scene::Instance().NodeCount();
  const std::function<void()> ways[] = {
      [&] { ClickAt(CenterOf(dropdown.GetNode())); },
      [] { PressKey(Key::Escape); },
      [&] { dropdown.GetNode().SetActive(false); },
  };
  for (const auto& close : ways) {
    Click(dropdown);
    // The list shrinks to its three lines of 72, well below the template's height of 330.
    EXPECT_EQ(dropdown.OpenList()->Size().y, 3 * 72);
    close();
    // The list uses up the key that closes it, so that nothing else reacts to the same press.
    EXPECT_FALSE(Input::Instance().WasPressed(Key::Escape));
    Step();
    EXPECT_EQ(Scene::Instance().NodeCount(), nodes);
  }
}

TEST_F(DropdownTest, RemovingAnOptionKeepsTheChoiceOrFallsBackWithNotice) {
  Dropdown& dropdown = MakeDropdown(MakeCanvas(), 4);
  std::vector<int> notices;
  dropdown.OnValueChanged.Subscribe([&](int value) { notices.push_back(value); });
  // 99 is cut to the last option, index 3. Removing option 1 moves the choice to index 2 without
  // notice; removing the choice itself falls back to 0 and reports it.
  dropdown.SetValueWithoutNotice(99);
  dropdown.RemoveOption(1);
  EXPECT_EQ(dropdown.Options()[dropdown.Value()], "第4位亲戚");
  dropdown.RemoveOption(2);
  EXPECT_EQ(notices, std::vector{0});
}

// A form of every kind of control, with nothing placed by hand.
class FormTest : public EngineTest {
 protected:
  FormTest() {
    auto& column = panel.Add<ColumnLayout>();
    column.SetPadding(30);
    column.SetSpacing(20);
    panel.Add<SizeFitter>();
    field.Placeholder().SetText("给关卡起个名字");
    for (int i = 1; i <= 12; ++i) {
      Node& line = Box(*view.Content(), {0, 72}, i % 2 ? 0xFFFAF0 : 0xF3E3C3);
      Label(line, fmt::format("第{}个问题：什么时候结婚？", i));
      line.Add<Button>().OnClick.Subscribe([this, i] { answered = i; });
    }
  }

  Node& panel = Box(MakeCanvas(), {640, 0}, 0xFBF1DC);
  Text& intro = Label(
      panel,
      "大年初二，<color=#B3261E>大姑</color>坐在茶几对面，一边剥橘子一边打量你：“今年的 offer 怎么样？对象找了没有？”");
  InputField& field = Box(panel, {0, 72}).Add<InputField>();
  Dropdown& dropdown = MakeDropdown(panel, 8);
  ScrollView& view = MakeScrollView(panel, {0, 400});
  int answered = 0;
};

TEST_F(FormTest, IsFilledInThroughInjectedEvents) {
  Click(field);
  // Text still being composed is only a preview. The typed characters replace it, and none of the
  // Latin letters stay in the field.
  Compose("guo nian");
  Type("过年");
  Choose(dropdown, 6);
  EXPECT_FALSE(field.HasFocus());
  // The last row lies below the window, and what the mask hides cannot be clicked. Twelve rows of
  // 72 are 864 high, so 464 must be scrolled.
  EXPECT_FALSE(CanReach(view.Content()->Child(11)));
  Wheel(view.GetNode(), -9);
  StepSeconds(1);
  Click(view.Content()->Child(11));
  Click(dropdown);
  Snapshot("form");

  EXPECT_EQ(field.GetText(), "过年");
  EXPECT_EQ(dropdown.Value(), 6);
  EXPECT_EQ(answered, 12);
  EXPECT_EQ(intro.Layout().LineStarts().size(), 3U);
  // The panel's height is the sum of its four children, three gaps and the padding above and
  // below.
  EXPECT_FLOAT_EQ(panel.Size().y, intro.PreferredHeight() + 72 + 72 + 400 + 3 * 20 + 2 * 30);

  // The lines that are scrolled out above the window are not drawn into the gap there.
  const Rect window = Screen::AreaOf(view.GetNode());
  // The open list could cover the spot that is sampled next. That spot is the middle of the 20
  // high gap, where only the panel's own colour may show.
  dropdown.Close();
  const Color32 gap = Screen::Instance().Capture().At(600, TruncateToInt(window.Max().y + 10));
  EXPECT_EQ(gap, Color32::From(Color::Rgb(0xFBF1DC)));
}

}  // namespace
