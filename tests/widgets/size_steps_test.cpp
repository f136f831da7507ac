#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "widgets/size_steps/size_step_generic.h"
#include "widgets/size_steps/size_step_looks.h"

namespace {

using namespace engine;
using namespace test;
using namespace Corvane::StageSizeChangeUI;
using testing::ElementsAre;
using Type = UISizeStepGeneric::CallbackType;

class SizeStepTest : public EngineTest {
 protected:
  SizeStepTest() { steps.StepDatas = {{{100, 10}}, {{200, 20}}, {{300, 30}}}; }

  template <class Consumer>
  Consumer& ByWidth() {
    return node.Add<Consumer>([](Consumer& consumer) { consumer.CheckHeight = false; });
  }
  void SetWidth(float width) { node.SetSize({width, 10}); }

  // What an event and its twin raise for the generic consumer's type at one width. Only the twin is wired.
  template <class T>
  std::vector<T> Raised(UISizeStepGeneric& generic, Type type, Event<T>& main, Event<T>& twin, float width) {
    std::vector<T> values;
    SetWidth(width);
    generic._CallbackType = type;
    main.Subscribe([&](T value) { values.push_back(value); });
    twin.Wire(node, [&](T value) { values.push_back(value); });
    generic.UpdateTextSize();
    main.Clear();
    twin.Clear();
    return values;
  }

  Node& node = MakeCanvas().AddChild();
  UISizeStepData& steps = node.Add<UISizeStepData>();
};

TEST_F(SizeStepTest, ASizeGivesItsStepAndTheWayToTheNext) {
  const struct {
    Vec2 size;
    bool width, height;
    UISizeStepData::Position expected;
  } cases[] = {
      {{50, 99}, true, false, {0, 0}}, {{150, 99}, true, false, {0, 0.5F}}, {{200, 99}, true, false, {1, 0}},
      {{350, 0}, true, false, {2, 0}}, {{0, 25}, false, true, {1, 0.5F}},   {{250, 10}, true, true, {0, 0.5F}},
      {{50, 5}, false, false, {2, 0}},
  };
  for (const auto& [size, width, height, expected] : cases) {
    node.SetSize(size);
    EXPECT_EQ(steps.GetStep(width, height), expected) << size.x << " by " << size.y;
  }
  steps.StepDatas.clear();
  EXPECT_EQ(steps.GetStep(true, true), UISizeStepData::Position{});
}

TEST_F(SizeStepTest, TheGenericConsumerRaisesAValueAndThenItsOpposite) {
  auto& g = ByWidth<UISizeStepGeneric>();
  g.EventCallbackDatas = {{false, 10, 1, {0, 4}, {4, 4, 4}, node}, {true, 20, 5, {4, 8}, {8, 8, 8}, steps}};
  const auto ints = [&](float width) {
    return Raised(g, Type::Int, g._IntEventHandle, g._Revert_IntEventHandle, width);
  };
  const auto bools = [&](float width) {
    return Raised(g, Type::Bool, g._BoolEventHandle, g._Revert_BoolEventHandle, width);
  };
  EXPECT_THAT(ints(190), ElementsAre(10, -10));
  EXPECT_THAT(bools(190), ElementsAre(false, true));

  g.SmoothTransition = true;
  g._Revert_Vector2_X = g._Revert_Vector3_Y = false;
  EXPECT_THAT(ints(125), ElementsAre(12, -12));
  EXPECT_THAT(ints(250), ElementsAre(20, -20));
  EXPECT_THAT(ints(300), ElementsAre());
  EXPECT_THAT(bools(150), ElementsAre(false, true));
  EXPECT_THAT(bools(151), ElementsAre(true, false));
  EXPECT_THAT(Raised(g, Type::Float, g._FloatEventHandle, g._Revert_FloatEventHandle, 125), ElementsAre(2, -2));
  EXPECT_THAT(Raised(g, Type::Vector2, g._Vector2EventHandle, g._Revert_Vector2EventHandle, 125),
              ElementsAre(Vec2(1, 5), Vec2(1, -5)));
  EXPECT_THAT(Raised(g, Type::Vector3, g._Vector3EventHandle, g._Revert_Vector3EventHandle, 125),
              ElementsAre(Vec3(5), Vec3(-5, 5, -5)));
}

TEST_F(SizeStepTest, AnEventWithoutAWiredListenerStaysSilent) {
  auto& generic = ByWidth<UISizeStepGeneric>();
  generic.EventCallbackDatas = {{.ObjectData = node}, {.ObjectData = steps}};
  std::vector<Object*> heard;
  generic._ObjectEventHandle.Subscribe([&](Object* object) { heard.push_back(object); });
  generic._IntEventHandle.Subscribe([&] { heard.push_back(nullptr); });
  for (const Type type : {Type::Int, Type::Object}) {
    generic._CallbackType = type;
    generic.UpdateTextSize();
  }
  generic._ObjectEventHandle.Wire(node, [] {});
  Step();
  SetWidth(200);
  EXPECT_THAT(heard, ElementsAre(&node, &steps));
}

TEST_F(SizeStepTest, ATextAndAnImageFollowTheirSize) {
  const SpritePtr small = Resources::Load<Sprite>("UI/pill"), large = Resources::Load<Sprite>("UI/card");
  auto& text = node.Add<Text>();
  auto& image = node.Add<Image>();
  ByWidth<UISizeStepText>().StepToTextSizes = {20, 30};
  ByWidth<UISizeStepImage>().StepToSprites = {small, large};
  Step();
  EXPECT_EQ(text.Style().size, 20);

  // The last width is in a step that the lists do not reach.
  const std::tuple<float, float, SpritePtr> cases[] = {
      {150, 25, small}, {175, 28, large}, {290, 30, large}, {125, 22, small}, {300, 22, small}};
  for (const auto& [width, size, sprite] : cases) {
    SetWidth(width);
    EXPECT_EQ(text.Style().size, size) << width;
    EXPECT_EQ(image.GetSprite(), sprite) << width;
  }
}

TEST_F(SizeStepTest, AGridBlendsOnlyWhereBothListsGoOn) {
  node.Add<GridLayout>().SetColumns(2);
  const Node &left = node.AddChild(), &right = node.AddChild();
  auto& group = ByWidth<UISizeStepGridGroup>();
  group.StepToCellSize = {{20, 10}, {40, 30}, {60, 50}};
  group.StepToSpaceSize = {{2, 0}, {6, 0}};
  const auto cellAndGapAt = [&](float width) {
    SetWidth(width);
    Step();
    return Vec3(left.Size(), right.OffsetMin().x - left.OffsetMax().x);
  };
  EXPECT_EQ(cellAndGapAt(190), Vec3(20, 10, 2));
  group.SmoothTransition = true;
  EXPECT_EQ(cellAndGapAt(150), Vec3(30, 20, 4));
  EXPECT_EQ(cellAndGapAt(250), Vec3(40, 30, 6));
  EXPECT_EQ(cellAndGapAt(300), Vec3(40, 30, 6));
}

}  // namespace
