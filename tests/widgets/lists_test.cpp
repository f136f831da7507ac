#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/graphics/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/mask.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "widgets/lists/popup_tip.h"
#include "widgets/lists/shop_window_solid_cell.h"
#include "widgets/lists/shop_window_solid_width.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using Grid = KControl_ShopWindow_SolidCell;
using PlainList = KControl_ShopWindow_SolidWidth;

// A view 340 by 200 in the middle of the screen, with its scroll bar's track from y 540 up to 740.
class ListTest : public EngineTest {
 protected:
  ListTest() {
    view.SetSize({340, 200});
    view.Add<Image>().SetColor(Color::Rgb(0xFBF1DC));
    view.Add<Mask>();
    content.Pin(Align::TopLeft);
    track.SetSize({20, 200});
    track.SetAnchoredPosition({190, 0});
    track.Add<Image>().SetColor(Color::Rgb(0xE8B04A));
    handle.SetSize({20, 20});
    handle.Add<Image>().SetColor(Color::Rgb(0xB3261E));

    cell.Add<Image>().SetSprite(Resources::Load<Sprite>("UI/card"));
    cell.Add<Button>();
    cell.AddChild().Stretch();
    cell.Child(0).Add<Text>().SetStyle({.align = Align::Center});
  }

  void Place(KControl_ShopWindow& list) {
    list.Content = content;
    list.ViewPort = view;
    list.ScrollBarRect = track;
  }

  static std::vector<Grid::InitDataStruct> Numbered(const std::string& type, int count) {
    std::vector<Grid::InitDataStruct> elements;
    for (int number = 0; number < count; ++number) elements.push_back({type, std::to_string(number)});
    return elements;
  }

  float Offset() const { return content.AnchoredPosition().y; }
  float HandleRate() const { return -handle.AnchoredPosition().y / 200; }
  static Vec2 OnTrack(float rate) { return {550, 740 - 200 * rate}; }

  Node& canvas = MakeCanvas();
  Node &view = canvas.AddChild("View"), &content = view.AddChild("Content");
  Node &track = canvas.AddChild("Track"), &handle = track.AddChild("Handle");
  Node& cell = Node::Draft("Cell");
};

class GridListTest : public ListTest {
 protected:
  GridListTest() {
    grid.OnReloadElement.Subscribe([this](const std::string& id, Node& node) {
      node.GetInChildren<Text>()->SetText(id);
      notices.push_back("+" + id);
    });
    grid.OnRecoveryElement.Subscribe([this](const std::string& id, Node&) { notices.push_back("-" + id); });
  }

  // Twenty rows: the content is 1210 high and scrolls by 1010.
  void Fill() {
    grid.AddElements(Numbered("small", 60));
    Step();
    notices.clear();
  }

  void ExpectRowsInViewBound() const {
    for (const Grid::RunningStruct& element : grid.RunningShowElementList()) {
      const float top = element.ShowRect.y - Offset(), bottom = top + element.ShowRect.height;
      if (bottom < -200 || top > 400) {
        EXPECT_FALSE(element.Obj) << element.RefID << " at offset " << Offset();
      } else if (bottom > 0 && top < 200) {
        ASSERT_TRUE(element.Obj) << element.RefID << " at offset " << Offset();
        EXPECT_EQ(element.Obj->OffsetMax().y, -element.ShowRect.y);
        EXPECT_EQ(element.Obj->Size(), element.ShowRect.Size());
        EXPECT_TRUE(element.Obj->IsActive() && element.Obj->name == element.RefID);
      }
    }
  }

  Grid& grid = view.Add<Grid>([this](Grid& made) {
    Place(made);
    made.ElementStructs = {{1, 100, 50, cell, "small"}, {2, 210, 80, cell, "wide"}};
    made.Column = 3;
    made.ColumnSpacing = made.RowSpacing = 10;
  });
  std::vector<std::string> notices;
};

TEST_F(GridListTest, ElementsArePackedIntoRowsUnderTheTallestAbove) {
  EXPECT_FALSE(grid.AddElementStruct({1, 1, 1, cell, "small"}));
  EXPECT_TRUE(grid.AddElementStruct({1, 1, 1, cell, ""}));
  for (const char* type : {"", "unknown"}) EXPECT_FALSE(grid.AddElement({type, "none"}));
  for (const char* type : {"small", "wide", "wide", "wide", "small", "small"})
    EXPECT_TRUE(grid.AddElement({type, type}));

  std::vector<std::tuple<int, int, float, float>> places;
  for (const auto& element : grid.RunningShowElementList()) {
    places.emplace_back(element.Row, element.Column, element.ShowRect.x, element.ShowRect.y);
  }
  const decltype(places) expected{{0, 0, 10, 10},  {0, 1, 120, 10},  {1, 0, 10, 100},
                                  {2, 0, 10, 190}, {2, 2, 230, 190}, {3, 0, 10, 280}};
  EXPECT_EQ(places, expected);
  EXPECT_EQ(content.Size(), Vec2(340, 340));
  EXPECT_THAT((std::array{grid.GetElementPosY(-1), grid.GetElementPosY(2), grid.GetElementPosY(6),
                          grid.GetElementPosY("wide"), grid.GetElementPosY("none")}),
              ElementsAre(0, 100, 340, 10, 0));
}

TEST_F(GridListTest, ARowThatLeavesGivesItsNodesToTheRowThatEnters) {
  grid.ElementOrder = Grid::RowElementOrder::Backward;
  Fill();
  const Node* third = grid.GetElementObject(2);
  float reported = 0;
  grid.OnContentPosYChanged.Subscribe([&](float offset) { reported = offset; });
  grid.MoveContentTo(75, 1, true);
  EXPECT_THAT(notices, ElementsAre("-0", "-1", "-2", "+12", "+13", "+14"));
  EXPECT_EQ(reported, 75);
  EXPECT_EQ(grid.GetElementObject("12"), third);
  EXPECT_EQ(grid.GetElementObject(14), &content.Child(0));
  EXPECT_EQ(grid.GetElementObject(2), nullptr);

  notices.clear();
  EXPECT_TRUE(grid.ReplaceElement("12", "shown") && grid.ReplaceElement("0", "hidden"));
  EXPECT_FALSE(grid.ReplaceElement("12", "again"));
  grid.ElementOrder = Grid::RowElementOrder::Forward;
  grid.MoveContentTo(0, 1, true);
  EXPECT_THAT(notices, ElementsAre("-shown", "+shown", "-shown", "-13", "-14", "+hidden", "+1", "+2"));
  EXPECT_EQ(grid.GetElementObject(2), content.Children().back());
  EXPECT_EQ(content.ChildCount(), 12);
}

TEST_F(GridListTest, ALongMixedListKeepsNodesOnlyForItsView) {
  auto elements = Numbered("small", 3000);
  for (std::size_t i = 0; i < elements.size(); i += i % 3 + 2) elements[i].ElementStructKey = "wide";
  EXPECT_EQ(grid.AddElements(elements), 3000);
  for (const float offset : {35.0F, 95.0F, 40000.0F, 39950.0F, 1e9F, 0.0F, 30035.0F}) {
    grid.MoveContentTo(offset, 1, true);
    EXPECT_EQ(Offset(), std::min(offset, content.Size().y - 200));
    ExpectRowsInViewBound();
  }
  EXPECT_LT(content.ChildCount(), 20);
  Step();
  Snapshot("grid_list");

  grid.Init(2, 0, 0);
  Step();
  EXPECT_EQ(Vec3(content.Size(), Offset() + HandleRate()), Vec3(0));
  EXPECT_TRUE(std::ranges::none_of(content.Children(), &Node::IsActive));
  grid.AddElements(Numbered("small", 9));
  EXPECT_EQ(content.Size(), Vec2(200, 250));
  ExpectRowsInViewBound();
}

TEST_F(GridListTest, ListenersMayGrowOrClearTheListWhileItScrolls) {
  Fill();
  grid.OnReloadElement.Subscribe([&](const std::string& id, Node&) {
    if (id == "57") grid.AddElements(std::vector<Grid::InitDataStruct>(300, {"small", "more"}));
  });
  grid.MoveContentTo(1010, 1, true);
  EXPECT_EQ(grid.RunningShowElementList().size(), 360U);
  ExpectRowsInViewBound();

  grid.OnRecoveryElement.Subscribe([&] { grid.ClearPanel(); });
  grid.MoveContentTo(0, 1, true);
  Step();
  EXPECT_TRUE(std::ranges::none_of(content.Children(), &Node::IsActive));
}

TEST_F(GridListTest, ADragThatBeginsOnAButtonCoastsOnAndStopsAtTheEnd) {
  Fill();
  StepSeconds(1);
  DragBetween({360, 640}, {360, 700}, 3);
  StepSeconds(3);
  EXPECT_NEAR(Offset(), 60 + 20 / 0.09, 0.5);  // 20 units a frame, less 9 % each time.
  EXPECT_NEAR(HandleRate(), Offset() / 1010, 1e-4);
  ExpectRowsInViewBound();

  DragBetween({360, 700}, {360, 600}, 1);
  Step(3);
  EXPECT_EQ(Offset(), 0);
  grid.MoveContentTo(500, 1, true);
  Step(3);
  EXPECT_EQ(Offset(), 500) << "the inertia outlived the end of the content";
}

TEST_F(GridListTest, OnAWindowOfTwoPixelsToTheUnitItStillKeepsUnderTheFinger) {
  Screen::Instance().Resize(1440, 2560);
  Fill();
  StepSeconds(1);
  DragBetween({720, 1280}, {720, 1400}, 3);  // 60 units, as the drag at the usual size above.
  StepSeconds(3);
  EXPECT_NEAR(Offset(), 60 + 20 / 0.09, 0.5);
}

TEST_F(GridListTest, ASecondMovementInOneFrameScrollsButLeavesTheSpeed) {
  Fill();
  PointerDown({360, 600});
  Input::Instance().Push(PointerInput{PointerInput::Kind::Move, {360, 618}});
  PointerMove({360, 700});
  EXPECT_EQ(Offset(), 100);
  PointerUp({360, 700});
  StepSeconds(3);
  EXPECT_NEAR(Offset(), 100 + 18 / 0.09, 0.5);
}

TEST_F(GridListTest, AContentThatFitsStaysPut) {
  for (const float height : {50.0F, 200.0F}) {
    grid.Init(1, 0, 0);
    grid.AddElements(Numbered("small", static_cast<int>(height / 50)));
    Drag(view, {0, 80});
    grid.MoveContentTo(100, 1, true);
    EXPECT_EQ(Vec2(Offset(), HandleRate()), Vec2(0));
  }
}

TEST_F(GridListTest, AGlideStopsShortAndGivesWayToTheNext) {
  Fill();
  for (const float tooNear : {10.0F, -50.0F}) grid.MoveContentTo(tooNear, 1, true);
  EXPECT_EQ(Offset(), 0);
  grid.MoveContentTo(800, 0.5F, true);
  grid.MoveContentTo(720, 0.5F, false);
  StepSeconds(1);
  EXPECT_EQ(Offset(), 710);
  EXPECT_FLOAT_EQ(HandleRate(), 400.0F / 1010);
}

TEST_F(GridListTest, TheScrollBarAnswersClicksAndDragsThroughTheHooks) {
  Fill();
  ClickAt(OnTrack(0.5F));
  EXPECT_NEAR(HandleRate(), 0.5, 1e-4);
  StepSeconds(2);
  EXPECT_NEAR(Offset(), 505 - 9.5, 0.5);

  grid.OnDragScrollBarUpdate.Subscribe([](float rate) { return rate * 0.8F; });
  DragBetween(OnTrack(0.5F), OnTrack(1.6F));  // Far below the track is still its end.
  StepSeconds(2);
  EXPECT_EQ(HandleRate(), 1);
  EXPECT_NEAR(Offset(), 808 - 9.5, 0.5);

  grid.OnNeedUpdateScrollBar.Subscribe([](float rate) { return rate + 0.25F; });
  grid.MoveContentTo(0, 1, true);
  EXPECT_EQ(HandleRate(), 0.25F);
  grid.MoveScrollTo(0.5F);
  StepSeconds(2);
  EXPECT_EQ(HandleRate(), 0.5F);
  EXPECT_NEAR(Offset(), 404 - 9.5, 0.5);
}

TEST_F(GridListTest, WithANavigationTimeTheTrackMustBeHeld) {
  Fill();
  grid.SetClickNavigationTime(0.5F);
  ClickAt(OnTrack(0.5F));
  StepSeconds(1);
  PointerDown(OnTrack(0.75F));
  StepSeconds(0.4F);
  EXPECT_EQ(HandleRate(), 0);
  StepSeconds(0.2F);
  EXPECT_NEAR(HandleRate(), 0.75, 1e-4);
}

TEST_F(ListTest, ThePlainListLeavesPlacesToTheLayoutAndScrollsAlike) {
  content.SetSize({340, 0});
  content.Add<ColumnLayout>().SetSpacing(10);
  content.Add<SizeFitter>();
  auto& list = view.Add<PlainList>([&](PlainList& made) {
    Place(made);
    made.ElementStructs = {{cell, "unregistered"}};
  });
  list.OnInitElement.Subscribe([](const std::string& id, Node& node) {
    node.Add<LayoutElement>().SetHeight({.preferred = 100 + 10 * std::stof(id)});
  });
  EXPECT_TRUE(list.AddElementStruct({cell, "line"}));
  EXPECT_FALSE(list.AddElementStruct({cell, "line"}));
  EXPECT_FALSE(list.AddElement({"unregistered", "0"}));
  EXPECT_EQ(list.AddElements(Numbered("line", 4)), 4);
  Step();
  EXPECT_THAT((std::array{list.GetElementPosY(1), list.GetElementPosY("2"), list.GetElementPosY(4)}),
              ElementsAre(110, 230, 490));

  Drag(view, {0, 200}, 2);
  StepSeconds(1);
  EXPECT_EQ(list.GetCurrentShowState().posY, 290);
  EXPECT_EQ(HandleRate(), 1);

  list.Init();
  Step();
  EXPECT_EQ(content.ChildCount(), 0);
  EXPECT_EQ(Vec2(Offset(), HandleRate()), Vec2(0));
}

TEST_F(ListTest, ATipGoesWithItsAnimationUnlessItsOwnerObjects) {
  auto& original = cell.Add<KControl_Popup_Tip>();
  original.TipText = cell.GetInChildren<Text>();
  auto& player = cell.Add<ClipPlayer>();
  player.SetDefaultClip(AnimationClip("Show").Raise(0.5F, "Over").Share());
  player.OnEvent("Over").Wire(original, &KControl_Popup_Tip::PlayOver);

  const Ref<KControl_Popup_Tip> plain = Instantiate(original, &canvas), kept = Instantiate(original, &canvas);
  kept->Show("再看一眼");
  kept->OnClose.Subscribe([] { return false; });
  StepSeconds(1);
  EXPECT_FALSE(plain);
  EXPECT_EQ(kept->GetNode().GetInChildren<Text>()->GetText(), "再看一眼");
}

}  // namespace
