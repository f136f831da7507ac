/*
 * Binds boxes to a target box and checks where they lie after the target has changed. Flags pick
 * which part of the change a bound node takes over, be it position, size or a single edge, and
 * whether in full or by rate. The tests step once before they move a target, so that there is a
 * start to measure the change from, and once or twice after it. Rects are x, y, width and height
 * in units from the middle of the screen.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "widgets/layout_binding/kui_transform.h"

namespace {

using namespace engine;
using namespace test;
using B = KUIBindStruct;

MATCHER_P(LiesAt, expected, "") {
  const Rect rect = arg->WorldBounds();
  // The bounds are in pixels, two to the unit. Halved, the screen spans 720 × 1280, and taking off
  // 360 and 640 puts zero in its middle.
  const Vec2 min = rect.Min() / 2.0F - Vec2(360, 640), size = rect.Size() / 2.0F;
  *result_listener << "at " << min.x << ", " << min.y << ", " << size.x << " by " << size.y;
  return glm::length(min - expected.Min()) + glm::length(size - expected.Size()) < 0.01F;
}

// On a screen with two pixels to the unit.
class LayoutBindingTest : public EngineTest {
 protected:
  LayoutBindingTest() {
    Screen::Instance().Resize(1440, 2560);
    canvas.Add<KUIRoot>();
  }

  static void Put(Node& node, Rect rect) { node.SetOffsets(rect.Min(), rect.Max()); }

  // With a null target the node follows its parent, as the stretched child below does.
  static KUITransform& Bind(Node& node, KUITransform* target, B flags) {
    return node.Add<KUITransform>([&](KUITransform& bound) {
      bound.OpenBind = true;
      bound.BindTrans = target;
      bound.BindStruct = flags;
    });
  }

  KUITransform& Box(Rect rect, KUITransform* target = nullptr, B flags = {}) {
    Node& node = canvas.AddChild();
    Put(node, rect);
    return Bind(node, target, flags);
  }

  Node& canvas = MakeOverlay();
};

TEST_F(LayoutBindingTest, EachFlagPassesOnItsShareOfTheTargetsChange) {
  // The target's left, right and pivot move by 20, 220 and 120; its bottom, top and pivot by -40, 160 and 60.
  KUITransform& target = Box({0, 0, 200, 100});
  const Rect start{0, 0, 100, 20}, changedTarget{20, -40, 400, 300};
  // By rate, an edge takes its share times own size over the target's old size: 120 × 100 / 200 =
  // 60. A centre keeps its distance in proportion instead: it lies 50 left of the target's pivot,
  // the target doubles in width, so it ends 100 left of 220 and the box begins at 70. Sizes grow
  // around the pivot. An edge needs its State flag and a side; ToLeft goes before ToRight, and
  // ToRight before ToCenter.
  const std::pair<B, Rect> cases[] = {
      {{}, start},
      {{.CenterHBind_State = true}, {120, 0, 100, 20}},
      {{.CenterHBind_State = true, .CenterHBind_ByRate = true}, {70, 0, 100, 20}},
      {{.CenterVBind_State = true}, {0, 60, 100, 20}},
      {{.CenterVBind_State = true, .CenterVBind_ByRate = true}, {0, -20, 100, 20}},
      {{.SizeHBind_State = true}, {-100, 0, 300, 20}},
      {{.SizeHBind_State = true, .SizeHBind_ByRate = true}, {-50, 0, 200, 20}},
      {{.SizeVBind_State = true}, {0, -100, 100, 220}},
      {{.SizeVBind_State = true, .SizeVBind_ByRate = true}, {0, -20, 100, 60}},
      {{.LeftBind_State = true}, start},
      {{.LeftBind_ToLeft = true}, start},
      {{.LeftBind_State = true, .LeftBind_ToLeft = true, .LeftBind_ToRight = true}, {20, 0, 80, 20}},
      {{.LeftBind_State = true, .LeftBind_ToCenter = true, .LeftBind_ByRate = true}, {60, 0, 40, 20}},
      {{.RightBind_State = true, .RightBind_ToRight = true, .RightBind_ToCenter = true}, {0, 0, 320, 20}},
      {{.RightBind_State = true, .RightBind_ToLeft = true, .RightBind_ByRate = true}, {0, 0, 110, 20}},
      {{.DownBind_State = true, .DownBind_ToDown = true}, {0, -40, 100, 60}},
      {{.DownBind_State = true, .DownBind_ToCenter = true, .DownBind_ByRate = true}, {0, 12, 100, 8}},
      {{.TopBind_State = true, .TopBind_ToTop = true}, {0, 0, 100, 180}},
      {{.TopBind_State = true, .TopBind_ToDown = true, .TopBind_ByRate = true}, {0, 0, 100, 12}},
  };
  std::vector<Node*> bound;
  for (const auto& [flags, expected] : cases) bound.push_back(&Box(start, &target, flags).GetNode());
  Step();

  Put(target.GetNode(), changedTarget);
  Step();
  for (std::size_t i = 0; i < bound.size(); ++i) EXPECT_THAT(bound[i], LiesAt(cases[i].second)) << "case " << i;
  // With the target back at its first rect each box has to return to its start, so no drift may be
  // left over.
  Put(target.GetNode(), {0, 0, 200, 100});
  Step();
  EXPECT_THAT(bound, testing::Each(LiesAt(start)));
}

TEST_F(LayoutBindingTest, OneSideFollowsTheOtherAsItWasLastMeasured) {
  KUITransform& target = Box({0, 0, 200, 100});
  Node& wide = Box({0, 0, 100, 20}, &target, {.SizeHBindSV_State = true, .SizeHBindSV_ByRate = true}).GetNode();
  Node& tall = Box({0, 0, 100, 20}, &target, {.SizeVBindSH_State = true}).GetNode();
  Step();
  wide.SetSize({100, 40});
  tall.SetSize({130, 20});
  Step();
  Put(target.GetNode(), {1, 0, 200, 100});
  Step();
  // The height of wide went from 20 to 40, so its width doubles to 200 while the height falls back
  // to 20. The width of tall grew by 30, which is added to its height instead.
  EXPECT_THAT(&wide, LiesAt(Rect{-50, 0, 200, 20}));
  EXPECT_THAT(&tall, LiesAt(Rect{0, -15, 100, 50}));
}

TEST_F(LayoutBindingTest, AStretchedChildFollowsItsParentAndPassesTheChangeOn) {
  Node& parent = Box({0, 0, 200, 100}).GetNode();
  Node& child = parent.AddChild();
  child.SetPivot({0, 1});
  child.Stretch({50, 10});
  KUITransform& middle = Bind(child, nullptr, {.SizeHBind_State = true, .SizeHBind_ByRate = true});
  Node& last = Box({0, 0, 10, 10}, &middle, {.RightBind_State = true, .RightBind_ToRight = true}).GetNode();
  last.SetWorldPosition(last.WorldPosition() + Vec3(0, 0, 5));
  Step();

  Put(parent, {0, 0, 400, 300});
  // The parent doubles in width, so the child grows from 100 to 200 with its left pivot fixed. Its
  // right edge moves by 100, which the last box takes over; the second step leaves time for this
  // chain.
  Step(2);
  EXPECT_THAT(&child, LiesAt(Rect{50, 10, 200, 80}));
  EXPECT_THAT(&last, LiesAt(Rect{0, 0, 110, 10}));
  EXPECT_EQ(last.WorldPosition().z, 0);
}

TEST_F(LayoutBindingTest, OnlyTheFirstTargetPlacesANodeWithTwoBindings) {
  KUITransform &first = Box({0, 0, 10, 10}), &second = Box({0, 0, 10, 10});
  Node& node = Box({0, 0, 10, 10}, &first, {.CenterHBind_State = true}).GetNode();
  Bind(node, &second, {.CenterVBind_State = true});
  Step();

  Put(second.GetNode(), {0, 30, 10, 10});
  Step();
  // The second target's 30 upwards are held back, not lost: they show together with the first
  // target's move.
  EXPECT_THAT(&node, LiesAt(Rect{0, 0, 10, 10}));
  Put(first.GetNode(), {20, 0, 10, 10});
  Step();
  EXPECT_THAT(&node, LiesAt(Rect{20, 30, 10, 10}));
}

TEST_F(LayoutBindingTest, NothingMovesByARateOfNothingOrWithoutARootOrWhenClosed) {
  KUITransform& point = Box({0, 0, 0, 0});
  const Rect start{10, 10, 100, 20};
  const B byRate{.CenterHBind_State = true,
                 .CenterHBind_ByRate = true,
                 .SizeVBind_State = true,
                 .SizeVBind_ByRate = true,
                 .LeftBind_State = true,
                 .LeftBind_ToLeft = true,
                 .LeftBind_ByRate = true};
  // The target starts without a size, so a rate would divide by zero. Such a share is dropped,
  // even though the target then moves and grows.
  Node& rated = Box(start, &point, byRate).GetNode();
  KUITransform& closed = Box(start, &point, {.CenterHBind_State = true});
  closed.OpenBind = false;
  Node& rootless = Node::Create();
  Bind(rootless, &point, {.CenterHBind_State = true});
  Step();

  Put(point.GetNode(), {30, 30, 50, 50});
  Step();
  EXPECT_THAT(&rated, LiesAt(start));
  EXPECT_THAT(&closed.GetNode(), LiesAt(start));
  EXPECT_EQ(rootless.WorldPosition(), Vec3(0));
}

}  // namespace
