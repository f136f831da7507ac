#include "engine/graphics/still_base.h"

#include <gmock/gmock.h>

#include "support/shell.h"

namespace {

using namespace engine;

constexpr Vec2 ScreenSize{100, 200};
const Rect WholeScreen{0, 0, ScreenSize.x, ScreenSize.y};

// A list of upright quads, each a batch of its own: `layers` over the whole screen, then one that moves by `shift`.
DrawList Frame(int layers, float shift, const std::shared_ptr<Texture>& texture = nullptr) {
  DrawList list;
  const auto quad = [&](Rect rect) {
    const Vec2 a = rect.Min(), b = rect.Max();
    for (const Vec2 corner : {a, Vec2(b.x, a.y), b, a, b, Vec2(a.x, b.y)}) list.corners.push_back({.position = corner});
    list.batches.push_back({.texture = texture, .count = 6});
  };
  for (int layer = 0; layer < layers; ++layer) quad(WholeScreen);
  quad(Rect{shift, 0, 80, 180});
  return list;
}

struct Step {
  DrawList frame;
  std::vector<Rect> damage;
  int batches;  // What the plan takes from the kept picture.
  bool drawAnew;
};

// Frames go by as a screen shows them; each row tells what the kept still bottom stands for.
void Follow(const std::vector<Step>& steps) {
  StillBase still;
  const DrawList* last = nullptr;
  for (int i = 0; const Step& step : steps) {
    const StillBase::Plan plan = still.Follow(last ? *last : DrawList{}, step.frame, ScreenSize, step.damage);
    last = &step.frame;
    EXPECT_EQ(plan.batches, step.batches) << "frame " << i;
    EXPECT_EQ(plan.drawAnew, step.drawAnew) << "frame " << i;
    EXPECT_EQ(plan.corners, 6 * plan.batches) << "frame " << i;
    ++i;
  }
}

TEST(StillBaseTest, KeepsACostlyBottomOnceItHasStoodStillAndDropsItWhenItChanges) {
  const std::vector<Rect> whole{WholeScreen}, spot{Rect{0, 0, 10, 10}};
  Follow({{Frame(3, 0), whole, 0, false},
          {Frame(3, 1), whole, 0, false},
          {Frame(3, 2), whole, 0, false},
          {Frame(3, 3), whole, 3, true},  // Still for long enough.
          {Frame(3, 4), whole, 3, false},
          {Frame(3, 5), spot, 3, false},  // Kept, it serves a small change too.
          {Frame(3, 6), whole, 3, false},
          {Frame(2, 7), whole, 0, false},  // The bottom changed.
          {Frame(2, 8), whole, 0, false},
          {Frame(2, 9), whole, 2, true},
          {Frame(2, 10), whole, 2, false}});
}

TEST(StillBaseTest, SmallChangesAloneKeepNothingAndLetTheKeptPictureGo) {
  const std::vector<Rect> whole{WholeScreen}, spot{Rect{0, 0, 10, 10}};
  std::vector<Step> steps;
  for (float shift = 0; shift < 6; ++shift) steps.push_back({Frame(3, shift), spot, 0, false});
  // The bottom has stood still all along: one large change keeps it at once.
  for (float shift = 6; shift < 10; ++shift) steps.push_back({Frame(3, shift), whole, 3, shift == 6});
  for (int frame = 1; frame <= StillBase::FramesUnused + 1; ++frame) {
    steps.push_back({Frame(3, 10 + static_cast<float>(frame)), spot, frame <= StillBase::FramesUnused ? 3 : 0, false});
  }
  Follow(steps);
}

TEST(StillBaseTest, KeepsNothingThatACopyWouldNotSave) {
  const std::vector<Rect> whole{WholeScreen};
  std::vector<Step> steps;
  // A single layer costs what a copy costs; where nothing moves, there is nothing to draw over a copy.
  for (float shift = 0; shift < 6; ++shift) steps.push_back({Frame(1, shift), whole, 0, false});
  for (int i = 0; i < 6; ++i) steps.push_back({Frame(3, 0), whole, 0, false});
  Follow(steps);
}

using StillBaseEngineTest = test::EngineTest;

TEST_F(StillBaseEngineTest, APictureEditedUnderTheBottomIsNotTakenForStill) {
  const auto texture = std::make_shared<Texture>(Picture(4, 4));
  StillBase still;
  DrawList last;
  for (float shift = 0; shift < 6; ++shift) {
    texture->Edit(Rect{0, 0, 1, 1});
    DrawList next = Frame(3, shift, texture);
    EXPECT_EQ(still.Follow(last, next, ScreenSize, std::vector{WholeScreen}).batches, 0);
    last = std::move(next);
  }
  texture->TakeEditedArea();
  for (float shift = 6; shift < 10; ++shift) {
    DrawList next = Frame(3, shift, texture);
    still.Follow(last, next, ScreenSize, std::vector{WholeScreen});
    last = std::move(next);
  }
  EXPECT_EQ(still.Kept(), 3);
}

}  // namespace
