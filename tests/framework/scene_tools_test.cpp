/*
 * Tries helpers for node trees, layout, pointer events, pictures and vectors. HierarchyTest builds
 * the same four nodes for its tests, and the others set up what they need themselves. Removals,
 * layout refreshes and screen captures finish during later frames, so those tests call Step before
 * they look at the outcome. The scaling and vector tests are plain calculations without a scene.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/scene/scene_object_tools.h"
#include "framework/scene/texture_tools.h"
#include "framework/scene/transform_tools.h"
#include "framework/scene/vector_tools.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace Corvane::Tools {
namespace {

using namespace engine;
using namespace TransformTools;
using testing::ElementsAre;

// room: table (cup), sofa
class HierarchyTest : public test::EngineTest {
 protected:
  // Declaration order matters: table and sofa are created from room, and cup from table.
  Node& room = Node::Create("room");
  Node& table = room.AddChild("table");
  Node& cup = table.AddChild("cup");
  Node& sofa = room.AddChild("sofa");
};

TEST_F(HierarchyTest, SearchesGoDepthFirstAndBeginAtTheNodeItself) {
  struct Mark : Component {};
  cup.tag = sofa.tag = "red";
  // An inactive node must still be found, and cup comes before sofa because the search goes down
  // before it goes across.
  cup.SetActive(false);
  EXPECT_EQ(FindChildWithTag(room, "red"), &cup);
  EXPECT_EQ(FindChildWithTag(room, ""), &room);
  EXPECT_EQ(FindChildWithName(room, "sofa"), &sofa);
  EXPECT_EQ(FindChildWithName(nullptr, ""), nullptr);
  EXPECT_EQ(FindParentWithTag(cup, DefaultTag), &table);
  EXPECT_EQ(FindParentWithTag(table, "red"), nullptr);
  // The number limits the steps upward: 0 covers the node itself and 1 its parent, so room, two
  // steps above cup, is out of reach with 1.
  EXPECT_TRUE(HasTargetParent(cup, cup, 0) && HasTargetParent(cup, table, 1));
  EXPECT_FALSE(HasTargetParent(cup, room, 1) || HasTargetParent(cup, nullptr, 9));
  EXPECT_EQ(GetPath(cup), "room\r\n  table\r\n    cup\r\n");

  Mark *onSofa = &sofa.Add<Mark>(), *onTable = &table.Add<Mark>();
  table.Add<Mark>();
  // The result follows the tree, not the order of adding, and holds one component for table
  // although it has two.
  EXPECT_THAT(FindComponents<Mark>(room), ElementsAre(onTable, onSofa));
  EXPECT_EQ(FindComponentInParent<Mark>(cup), onTable);
}

TEST_F(HierarchyTest, EditsSpareWhatTheirFiltersLeaveOut) {
  table.layer = 7;
  // The list names layers to leave alone. The table keeps 7, and cup below it keeps 0, so a spared
  // node shields its children too.
  SetLayer(room, "UI", std::vector{7});
  EXPECT_THAT((std::vector{sofa.layer, table.layer, cup.layer}), ElementsAre(LayerByName("UI"), 7, 0));

  // The filter picks the children to remove. They still count until the frame ends, hence 2 before
  // Step and only sofa after it.
  ClearAllChild(room, [](Node& child) { return child.name == "table"; });
  EXPECT_EQ(room.ChildCount(), 2);
  Step();
  EXPECT_THAT(room.Children(), ElementsAre(&sofa));
}

TEST_F(HierarchyTest, ALayoutRefreshRunsOnceAFrameUntilItsRootIsHidden) {
  struct CountingGroup : LayoutGroup {
    SizeWish Wish(Axis) override { return {}; }
    void Arrange(Axis) override { ++passes; }
    int passes = 0;
  };
  auto& group = table.Add<CountingGroup>();
  Step();
  // Discards the layouts of the first frame, so that the count below belongs to the refreshes
  // alone.
  group.passes = 0;

  std::string ended;
  RefrashGroupLayout(sofa, 0, [&] { ended += "once "; });
  // The root is hidden after the first frame, so this refresh stops and its callback is not run.
  RefrashGroupLayout(sofa, 2, [&] { ended += "hidden "; });
  RefrashGroupLayout(room, 3, [&] { ended += "thrice "; });
  Step();
  EXPECT_EQ(ended, "once ");
  // Arrange runs once per axis, so 2 stands for a single layout in this frame.
  EXPECT_EQ(group.passes, 2);
  sofa.SetActive(false);
  Step();
  EXPECT_EQ(ended, "once ");
  Step();
  // A count of 0 still ran one frame, while a count of 3 reports in the third.
  EXPECT_EQ(ended, "once thrice ");
}

using SceneToolsTest = test::EngineTest;

TEST_F(SceneToolsTest, EventTriggersAccumulateAndComeOffAgain) {
  using namespace SceneObjectTools;
  struct Listener : Object {
    void Press() { heard += 'd'; }
    std::string heard;
  } listener;
  Node& pad = test::MakeCanvas().AddChild();
  pad.SetSize({200, 200});
  pad.Add<Image>();
  const auto click = [&] {
    test::Click(pad);
    return std::exchange(listener.heard, "");
  };

  // Adding the same listener twice makes it hear the press twice.
  for (int i = 0; i < 2; ++i) SetEventTrigger(pad, EventTriggerType::Down, listener, &Listener::Press);
  SetEventTrigger(pad, EventTriggerType::Up, [&] { listener.heard += 'u'; });
  EXPECT_EQ(click(), "ddu");
  // Takes off one of the two registrations, so one d remains.
  RemoveEventTrigger(pad, EventTriggerType::Down, listener, &Listener::Press);
  EXPECT_EQ(click(), "du");
  ClearEventTrigger(pad, EventTriggerType::Up);
  EXPECT_EQ(click(), "d");
  ClearEventTrigger(pad);
  EXPECT_EQ(click(), "");
}

TEST_F(SceneToolsTest, ACaptureShowsWhatWasDrawnAndLeavesTheActiveTargetAlone) {
  Node& square = Node::Create();
  square.SetSize({4, 4});
  square.Add<Image>().SetColor({1, 0, 0, 1});
  const auto film = [](const std::shared_ptr<RenderTarget>& target) { Node::Create().Add<Camera>().target = target; };
  // Set beforehand so that the last check can tell whether the capture put a target of its own in
  // place.
  const auto active = Screen::Instance().activeTarget = std::make_shared<RenderTarget>(1, 1);

  Picture delivered;
  TextureTools::GetScreenImage(20, 10, film, [&](Picture picture) { delivered = std::move(picture); });
  const Task<Picture> awaited = TextureTools::GetScreenImage(20, 10, film);
  Step(2);
  for (const Picture& picture : {delivered, awaited.Result()}) {
    // The 4 by 4 square sits in the middle of the 20 by 10 picture, so (10, 5) is inside it and
    // the corner (19, 9) is not.
    EXPECT_EQ(picture.At(10, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(19, 9).r, 0);
  }
  EXPECT_EQ(Screen::Instance().activeTarget, active);
}

TEST(TextureTools, ScalingSamplesFromTheLowerLeftCorner) {
  Picture source(2, 2, {0, 0, 0, 255});
  source.At(1, 0).r = source.At(1, 1).r = 200;
  // The width 2.9 is cut to 2 columns. The first sample is taken at the left edge and gives 0, the
  // second lies midway between 0 and 200 and gives 100; sampling at pixel centres would return 0
  // and 200.
  const Picture scaled = TextureTools::ScaleTexture(source, 2.9F, 1);
  EXPECT_THAT(scaled.Pixels(), ElementsAre(Color32{0, 0, 0, 255}, Color32{100, 0, 0, 255}));
}

TEST(VectorTools, AnglesAreClockwiseAndRotationsRightHanded) {
  using namespace VectorTools;
  EXPECT_FLOAT_EQ(GetAngle({1, 0}, {0, 3}), -90);
  EXPECT_FLOAT_EQ(GetAngle3To2({0, 1, 5}, {1, 0, 0}), 90);
  // A vector without length has no direction; the result is 90, not NaN.
  EXPECT_FLOAT_EQ(GetAngle({0, 0}, {1, 0}), 90);
  // Rounding can push the cosine of equal vectors slightly above 1, where acos gives NaN; trying
  // 49 vectors makes such a case likely to show.
  for (float y = 1; y < 50; ++y) EXPECT_NEAR(GetAngle({3, y}, {3, y}), 0, 0.1);

  EXPECT_LT(glm::distance(RotateX({1, 2, 3}, 90), Vec3(1, -3, 2)), 1e-5);
  EXPECT_LT(glm::distance(RotateY({1, 2, 3}, 90), Vec3(3, 2, -1)), 1e-5);
  EXPECT_LT(glm::distance(RotateZ({1, 2, 3}, 90), Vec3(-2, 1, 3)), 1e-5);
  // Fractions are cut toward zero, and 1e20 is held at the largest int, since a plain cast of it
  // would be undefined.
  EXPECT_EQ(GetXY({-1.9F, 1e20F}), std::pair(-1, std::numeric_limits<int>::max()));
}

}  // namespace
}  // namespace Corvane::Tools
