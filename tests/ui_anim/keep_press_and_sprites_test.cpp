/*
 * Tests a button that repeats its click while held, the data behind sprite animation assets, and
 * the size at which a world sprite is drawn. The button's tests drive it with pointer events and
 * compare the times of its clicks, measured from the latest press, with a list of seconds. The
 * fixture's button fills the canvas, so any point on the screen presses it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/world_sprite.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "ui_anim/controls/keep_press_button.h"
#include "ui_anim/sprite_animation/animation_sprite_asset.h"

namespace {

using namespace engine;
using namespace test;
using Corvane::SpriteAnimation::AnimationSpriteAsset;
using Corvane::UIOverride::Button::KeepPressButton;

class KeepPressTest : public EngineTest {
 protected:
  KeepPressTest() {
    node.Stretch();
    node.Add<Image>();
    button.OnClick.Subscribe([this] { clicks.push_back(Time::Elapsed() - pressedAt); });
    button.OnPointerDown.Subscribe([this] { pressedAt = Time::Elapsed(); });
    button.OnPointerUp.Subscribe([this] { ++releases; });
  }

  void ExpectClicksAt(const std::vector<double>& seconds) const {
    // The tolerance is a little over three frames, since a click can only fall on a frame.
    EXPECT_THAT(clicks, testing::Pointwise(testing::DoubleNear(0.06), seconds));
  }

  Node& node = MakeCanvas().AddChild();
  KeepPressButton& button = node.Add<KeepPressButton>();
  const Vec2 middle{360, 640};
  std::vector<double> clicks;
  double pressedAt = 0;
  int releases = 0;
};

TEST_F(KeepPressTest, ATapClicksOnceAndAHoldRepeatsEverFaster) {
  Click(button);
  StepSeconds(2);
  PointerDown(middle);
  StepSeconds(3.1F);
  PointerUp(middle);
  StepSeconds(2);
  // The tap gives the 0. In the hold the first repeat comes after 1 s and each following wait is
  // 0.8 of the last: 0.8, 0.64, 0.512. The next would be due at about 3.36, so the click at 3.12
  // is the one made by letting go.
  ExpectClicksAt({0, 1, 1.8, 2.44, 2.952, 3.12});
  EXPECT_EQ(releases, 2);
}

TEST_F(KeepPressTest, KeepsItsIntervalWhileUnusableAndCanBeCutShort) {
  button.EveryKeepPressRate = 3;
  button.MaxKeepPressTime = 2;
  PointerDown(middle);
  button.SetInteractable(false);
  StepSeconds(1.5F);
  button.SetInteractable(true);
  StepSeconds(3);
  button.StopClickRoutine();
  StepSeconds(3);
  // The wait goes on while the button is not interactable, so the first click still comes at 2 s.
  // The factor of 3 does not stretch the second wait beyond MaxKeepPressTime, which gives 4, and
  // the stop at about 4.5 s prevents the one due at 6.
  ExpectClicksAt({2, 4});
  // The test sends no pointer up, so this release was announced by the button itself.
  EXPECT_EQ(releases, 1);
}

using SpriteAssetTest = EngineTest;

TEST_F(SpriteAssetTest, NamesTheComponentThatShowsEachKindOfClip) {
  using Attribute = AnimationSpriteAsset::ShowTypeAttribute;
  AnimationSpriteAsset asset;
  asset.InitEditorData();
  EXPECT_EQ(asset.ShowClipDataIndex, -1);
  EXPECT_THAT(asset.ShowTypeExplains, testing::ElementsAre("SpriteRenderer", "Image"));
  EXPECT_EQ(Attribute::GetEnumType(asset.ShowTypes.at(0)), std::type_index(typeid(WorldSprite)));
  EXPECT_EQ(Attribute::GetEnumType(asset.ShowTypes.at(1)), std::type_index(typeid(Image)));
  // A value without a name yields no type, and does not fall back to either component.
  EXPECT_EQ(Attribute::GetEnumType(AnimationSpriteAsset::ShowType{7}), std::nullopt);
}

TEST_F(SpriteAssetTest, AWorldSpriteIsDrawnAtItsOwnSize) {
  MakeCanvas();
  const Color32 red{255, 0, 0, 255};
  Node::Create().Add<WorldSprite>().SetSprite(
      std::make_shared<Sprite>(std::make_shared<Texture>(Picture(100, 100, red))));
  const Picture screen = Screen::Instance().Capture();  // 128 pixels to a world unit.
  // The 100-pixel sprite covers one world unit, so it is 128 screen pixels wide and reaches 64
  // from the middle: 60 lies inside, 68 outside.
  EXPECT_EQ(screen.At(360 + 60, 640), red);
  EXPECT_NE(screen.At(360 + 68, 640), red);
}

}  // namespace
