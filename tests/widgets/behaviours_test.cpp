/*
 * Puts the widgets' small behaviours on a test canvas, acts on them with simulated clicks, touches
 * and frames, and checks the state they leave behind. Box makes the usual node with an image.
 * Components that need references get them in the function passed to Add, while others are filled
 * in afterwards, before the first Step. Some effects appear at once and some only after a frame,
 * so where a test calls Step is part of what it checks.
 */
#include "engine/scene/scene.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "widgets/behaviours/click_anim_big_small.h"
#include "widgets/behaviours/development_hooks.h"
#include "widgets/behaviours/idle_animations.h"
#include "widgets/behaviours/radio_button.h"
#include "widgets/behaviours/raw_image_uv_auto_update.h"
#include "widgets/behaviours/running_components.h"
#include "widgets/behaviours/size_followers.h"
#include "widgets/behaviours/slider_bind_scroll_view.h"
#include "widgets/behaviours/toggle_button.h"
#include "widgets/behaviours/touch_scale_control.h"
#include "widgets/behaviours/ui_bound_check.h"
#include "widgets/behaviours/wait_time_destroy.h"

namespace {

using namespace engine;
using namespace test;
namespace Single = Corvane::SingleComponent;
namespace Stage = Corvane::StageSingleComponent;

class BehaviourTest : public EngineTest {
 protected:
  Node& Box(Vec2 size = {100, 100}, Vec2 position = {}) {
    Node& node = canvas.AddChild("Box");
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    node.Add<Image>();
    return node;
  }

  template <class Radio, class SetMark>
  Radio& AddRadio(float x, SetMark setMark) {
    Node& node = Box({100, 100}, {x, 0});
    return node.Add<Radio>([&](Radio& radio) {
      radio.ClickButton = node.Add<Button>();
      setMark(radio, node.AddChild("Mark"));
    });
  }

  // The times at which a clip starts within the next ten seconds.
  std::vector<float> StartsOf(const ClipPlayer& player) {
    std::vector<float> starts;
    for (int frame = 1; frame <= 600; ++frame) {
      // Only a change from idle to playing counts, so a clip that is already running when the
      // count begins adds nothing until it starts again.
      const bool wasPlaying = player.IsPlaying();
      Step();
      if (!wasPlaying && player.IsPlaying()) starts.push_back(static_cast<float>(frame) * FrameSeconds);
    }
    return starts;
  }

  Node& canvas = MakeCanvas();
};

TEST_F(BehaviourTest, TheGamesRadioButtonsSelectOneAtATime) {
  const auto mark = [](RadioButton& radio, Node& node) { radio.SelectStateImage = node.Add<Image>(); };
  auto &left = AddRadio<RadioButton>(-100, mark), &right = AddRadio<RadioButton>(100, mark);
  // The test adds no group of its own; the buttons share the one found on their parent.
  auto& group = *canvas.Get<RadioButton::RadioGroup>();
  int groupNotices = 0, rightNotices = 0;
  group.OnSelect.Subscribe([&] { ++groupNotices; });
  right.OnSelect.Subscribe([&] { ++rightNotices; });

  // The second click on the right button selects nothing new, which is why the group gives two
  // notices and the button one.
  for (const RadioButton* button : {&left, &right, &right}) Click(*button);
  EXPECT_EQ(std::pair(groupNotices, rightNotices), std::pair(2, 1));
  EXPECT_FALSE(left.SelectStateImage->IsEnabled());
  EXPECT_TRUE(right.SelectStateImage->IsEnabled());
  right.GetNode().DestroyNow();
  EXPECT_EQ(group.CurrentButton.Identity(), nullptr);
}

TEST_F(BehaviourTest, TheFrameworksRadioGroupIgnoresStrangers) {
  const auto mark = [](Single::RadioButton& radio, Node& node) { radio.SelectStateObj = node; };
  auto &member = AddRadio<Single::RadioButton>(-100, mark), &stranger = AddRadio<Single::RadioButton>(100, mark);
  auto& group = *member.Group;
  group.AddRadioButton(member);
  group.RemoveRadioButton(stranger);
  EXPECT_EQ(group.RadioButtons().size(), 1U);

  Click(member);
  Click(stranger);
  EXPECT_TRUE(member.SelectStateObj->IsActive());
  EXPECT_FALSE(stranger.SelectStateObj->IsActive());
  group.Select(nullptr);
  EXPECT_FALSE(member.SelectStateObj->IsActive());
  member.GetNode().DestroyNow();
  EXPECT_TRUE(group.RadioButtons().empty());
}

TEST_F(BehaviourTest, AToggleGivesNoticeOfClicksOnly) {
  Node& node = Box();
  auto& toggle = node.Add<Single::ToggleButton>([&](auto& each) {
    each.ClickButton = node.Add<Button>();
    each.StateImage = node.AddChild().Add<Image>();
    // The state given here holds, since the first click turns it to false, but the image is still
    // off until a click switches it on.
    each.SetState(true);
  });
  std::vector<bool> notices;
  toggle.OnStateChanage.Subscribe([&] { notices.push_back(toggle.State()); });
  EXPECT_FALSE(toggle.StateImage->IsEnabled());
  Click(toggle);
  Click(toggle);
  EXPECT_TRUE(toggle.StateImage->IsEnabled());
  toggle.SetState(false);
  EXPECT_EQ(notices, (std::vector{false, true}));
}

TEST_F(BehaviourTest, APinchReportsItsSpreadAndShieldsWhatIsUnderIt) {
  int clicks = 0;
  canvas.Add<Button>().OnClick.Subscribe([&] { ++clicks; });
  Node& shield = Box({720, 1280});
  auto& bar = canvas.AddChild().Add<ScrollBar>();
  std::vector<float> game, framework;
  auto& pinch = canvas.Add<TouchScaleControl>([&](auto& each) {
    each.MaskRect = shield;
    each.Scrollbar = bar;
  });
  pinch.OnScaleChanged.Subscribe([&](float change) { game.push_back(change); });
  canvas.Add<Stage::TouchScaleControl>()._ScaleChangedHandle.Subscribe(
      [&](float change) { framework.push_back(change); });

  PointerDown({300, 600}, 0);
  EXPECT_FALSE(shield.IsActive());
  PointerDown({400, 600}, 1);
  Step();
  EXPECT_FALSE(bar.IsEnabled());
  // The spread grows from 100 to 200, which is reported once, as 0.1. The click that follows lands
  // on the shield, now active, and doesn't reach the button on the canvas.
  PointerMove({500, 600}, 1);
  ClickAt({100, 100});
  EXPECT_EQ(clicks, 0);

  // Lifting the first finger leaves another pair, only 10 apart. The jump from 200 to 10 comes
  // from the change of fingers, not from a pinch, so nothing more may be reported.
  PointerDown({510, 600}, 2);
  PointerUp({300, 600}, 0);
  Step();
  PointerUp({510, 600}, 2);
  Step();
  EXPECT_EQ(game, std::vector{0.1F});
  EXPECT_EQ(framework, game);
  EXPECT_TRUE(bar.IsEnabled());
  EXPECT_FALSE(shield.IsActive());
}

TEST_F(BehaviourTest, RunningSettingsFollowHideAndSize) {
  Node &followed = Box(), &node = Box();
  Image &image = *node.Get<Image>(), &guide = *Box().Get<Image>();
  image.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(Picture(30, 20))));
  node.Add<RunningSetImageNativeSize>();
  // The empty entry must be passed over without keeping the guide after it from being hidden.
  node.Add<RunningHiddenComponent>([&](auto& hidden) { hidden.behaviours = {nullptr, guide}; });
  node.Add<RunningComponentEnableFollow>([&](auto& follow) {
    follow.FollowObj = followed;
    follow.Component = image;
    follow.reversal = true;
  });
  Step();
  EXPECT_EQ(node.Size(), Vec2(30, 20));
  EXPECT_FALSE(guide.IsEnabled());
  for (const bool active : {true, false, true}) {
    // No frame passes between these two lines, so the image has to follow the change of the other
    // node at once.
    followed.SetActive(active);
    EXPECT_EQ(image.IsEnabled(), !active);
  }
}

TEST_F(BehaviourTest, ASliderAndAScrollViewMoveEachOtherWithoutStoppingTheCoasting) {
  auto& view = Box({400, 400}).Add<ScrollView>();
  Node& content = view.GetNode().AddChild();
  content.SetSize({0, 4400});
  view.SetContent(content);
  auto& slider = Box({200, 40}, {0, 400}).Add<Slider>();
  canvas.Add<SliderBindScrollView>([&](auto& link) {
    link.CurrentSliderType = SliderBindScrollView::SliderType::Vertical;
    link.Slider = slider;
    link.ScrollRect = view;
  });
  Step();
  Click(slider);
  // The content is 4400 high in a view of 400, which leaves 4000 to scroll, and a click in the
  // middle of the slider goes to half of that.
  EXPECT_NEAR(content.AnchoredPosition().y, 2000, 1);
  Drag(view.GetNode(), {0, 150});
  StepSeconds(2);
  // The drag itself reaches only about 2150. The rest has to come from coasting, which would end
  // early if the slider, moved by the view, set the view's position in return.
  EXPECT_GT(content.AnchoredPosition().y, 2400);
  EXPECT_FLOAT_EQ(slider.Value(), view.Position());
}

TEST_F(BehaviourTest, TimedDestructionCountsFromTheStart) {
  // A Ref tests false once its node is destroyed, so these two can be asked after the nodes are
  // gone.
  const Ref<Node> atOnce = Box(), later = Box();
  atOnce->Add<WaitTimeDestroy>();
  later->Add<WaitTimeDestroy>().time = 5;
  Step();
  EXPECT_FALSE(atOnce);
  StepSeconds(4.9F);
  EXPECT_TRUE(later);
  StepSeconds(0.2F);
  EXPECT_FALSE(later);
}

TEST_F(BehaviourTest, ARawImageTilesAtItsPixelSize) {
  Node& node = canvas.AddChild();
  node.SetSize({100, 100});
  auto& image = node.Add<RawImage>();
  image.SetTexture(std::make_shared<Texture>(Picture(50, 20)));
  image.SetUvRect({0.5F, 0, 1, 1});
  auto& follower = node.Add<Stage::RawImageUVAutoUpdate>();
  Step();
  // The size divided by the picture's gives the tiling, 100 / 50 = 2 and 100 / 20 = 5, while the
  // offset of 0.5 is kept.
  EXPECT_EQ(image.UvRect(), (Rect{0.5F, 0, 2, 5}));
  // With UpdateH off the height keeps its 5 where 200 / 20 would make it 10; the width still goes
  // to 4.
  follower.UpdateH = false;
  node.SetSize({200, 200});
  EXPECT_EQ(image.UvRect(), (Rect{0.5F, 0, 4, 5}));
}

TEST_F(BehaviourTest, SizeFollowersKeepWithinTheirLimits) {
  Node &node = Box(), &child = Box({500, 500});
  auto& height = node.Add<Stage::UIHeightFollowChild>();
  height.TargetChildRect = child;
  height.MinHeight = 100, height.MinOffset = 10, height.MaxHeight = 300, height.MaxOffset = 20;
  auto& width = node.Add<Stage::UIWidthFollowChild>();
  width.TargetChildRect = child;
  width.MinWidth = 30, width.MaxWidthFollowRect = Box({80, 0}), width.widthRate = 2;
  Step();
  // The child is too large both ways. The height stops at 300 and gains the offset 20; the width
  // stops at the 80 of the box it follows, and the rate doubles that to 160.
  EXPECT_EQ(node.Size(), Vec2(160, 320));
  EXPECT_EQ(width.MaxWidth, 30);
  child.SetSize({50, 50});
  Step();
  // A height of 50 is raised to 100 and gains the other offset, 10. The width is within its limits
  // and is only doubled.
  EXPECT_EQ(node.Size(), Vec2(100, 110));
}

TEST_F(BehaviourTest, APressBouncesAndNeverStaysEnlarged) {
  Node& node = Box();
  node.SetLocalScale(Vec3(2));
  node.Add<ClickAnim_BigSmall>();
  PointerDown(CenterOf(node));
  // The factors apply to the node's own scale of 2: 0.9 while pressed gives 1.8, and 1.07 on
  // release gives 2.14.
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1.8F);
  PointerUp(CenterOf(node));
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2.14F);
  StepSeconds(0.15F);
  EXPECT_EQ(node.LocalScale().x, 2);

  // The click switches the node off while the bounce has only begun, so the scale must be restored
  // at that moment; otherwise the node would come back enlarged.
  node.Add<Button>().OnClick.Subscribe([&] { node.SetActive(false); });
  Click(node);
  EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(BehaviourTest, IdleAnimationsPauseBetweenPlaysAndStopWhenDisabled) {
  const ClipPtr blink = AnimationClip("Blink").Hold(0.5F).Share();
  const auto expectPauses = [&](Component& idle, ClipPlayer& player, float earliest, float latest) {
    const std::vector<float> starts = StartsOf(player);
    ASSERT_GE(starts.size(), 3U);
    EXPECT_GE(starts[0], earliest);
    EXPECT_LE(starts[0], latest + 0.05F);
    // A start follows the previous one by the 0.5 s of the clip and a pause of 1 to 2 s, so the
    // gap is 2 s give or take 0.5, with 0.05 to spare for whole frames.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 2, 0.55);
    idle.SetEnabled(false);
    EXPECT_TRUE(StartsOf(player).empty());
  };

  // The player must not start by itself, or the first start would not be the control's doing.
  auto& star = Box().Add<ClipPlayer>([](ClipPlayer& player) { player.playOnEnable = false; });
  star.SetDefaultClip(blink);
  expectPauses(star.GetNode().Add<StarBlinkControl>(), star, 0.1F, 1);

  auto& player = Box().Add<ClipPlayer>();
  auto& interval = canvas.Add<IntervalPlayAnimation>([&](auto& each) {
    each.Animation = player;
    each.AnimationClip = blink;
  });
  expectPauses(interval, player, 1, 2);
}

TEST_F(BehaviourTest, TheEdgeOfABoundIsOutside) {
  // The return type has to be written out, as a deduced one would drop the reference and return a
  // copy of the node.
  const auto corner = [](float x, float y) -> Node& {
    Node& node = Node::Create();
    node.SetWorldPosition({x, y, 0});
    return node;
  };
  auto& bound = canvas.Add<UIBoundCheck>();
  bound.LeftUp = corner(1, 4), bound.LeftDown = corner(0, 0), bound.RightDown = corner(5, 1),
  bound.RightUp = corner(4, 5);
  // This point lies outside the slanted shape that the four corners draw, yet inside the upright
  // box around them, from 0 to 5 both ways. The next point sits exactly on the right edge and
  // counts as outside.
  EXPECT_TRUE(bound.Check({0.1F, 4.9F}));
  EXPECT_FALSE(bound.Check({5, 2}));
}

TEST_F(BehaviourTest, TheDevelopmentHooksLeaveTheSceneAlone) {
  canvas.Add<AspectRatioController>();
  RunningUIEditorManager::Show();
  Step();
  EXPECT_EQ(canvas.ChildCount(), 0);
}

}  // namespace
