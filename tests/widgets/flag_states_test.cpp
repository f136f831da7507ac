/*
 * Switches a control between named states and checks how its listeners change the box. A zone
 * holds one state index; a change goes to the listeners of that zone, and each takes its value for
 * that index, at once or by tween, and answers through the callback. Listen and Slide build
 * listeners and register them with the control, while Note records the answers in order, with a
 * plus for applied and a minus for not applied.
 */
#include <gmock/gmock.h>

#include "support/pictures.h"
#include "support/shell.h"
#include "widgets/flag_states/flag_state_animation.h"
#include "widgets/flag_states/tween_listeners.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class FlagStateTest : public EngineTest {
 protected:
  // A listener of the zone "Fold". With a time, every state but the first is reached by a linear tween.
  template <class Listener>
  Listener& Listen(Node& node, decltype(Listener::StateDataList) values, float time = 0) {
    return node.Add<Listener>([&](Listener& listener) {
      listener.SetBindControl(&control);
      listener.SetListenStateZoneName("Fold");
      listener.StateDataList = values;
      // These lists are read by state index and hold an entry for all three states, even where
      // fewer values are given.
      listener.UseAnimList = {false, time > 0, time > 0};
      listener.AnimTimeList = {0, time, time};
      listener.AnimTimeDelayList = {0, 0, 0};
      listener.AnimEaseList.assign(3, Tween::Ease::Linear);
      control.ListenComponents.emplace_back(listener);
    });
  }

  FlagState_AnchorPostion& Slide(float time = 0) {
    return Listen<FlagState_AnchorPostion>(box, {{0, 5}, {100, 5}, {-100, 5}}, time);
  }

  ChangeOverCallback Note(std::string name) {
    return [this, name](bool applied) { reports.push_back(name + (applied ? "+" : "-")); };
  }

  Node& box = MakeCanvas().AddChild("Box");
  // The control sits on the canvas and not on the box, so it lives on when a test destroys the
  // box.
  KUIControl& control = box.Parent()->Add<KUIControl>([](KUIControl& made) {
    made.FlagStateZoneStructs = {{"Fold", {"Default", "Open", "Shut"}}, {"Mood", {"Calm", "Cross"}}};
  });
  std::vector<std::string> reports;
};

TEST_F(FlagStateTest, ZonesBeginAtDefaultAndRefuseWhatIsNoChange) {
  Slide();
  Listen<FlagState_Scale>(box, {Vec3(2), Vec3(3)}).SetListenStateZoneName("Mood");
  Step();
  EXPECT_THAT(control.GetZones(), ElementsAre("Fold", "Mood"));
  EXPECT_EQ(box.AnchoredPosition(), Vec2(0, 5));
  // Mood has no state named Default, so it begins at -1 and its listener leaves the scale alone.
  EXPECT_EQ(control.GetFlagStateIndex("Mood"), -1);
  EXPECT_EQ(box.LocalScale(), Vec3(1));

  EXPECT_TRUE(control.ChangeFlagState("Fold", "Open", Note("open")));
  EXPECT_FALSE(control.ChangeFlagState("Fold", 1, Note("again")));
  EXPECT_FALSE(control.ChangeFlagState("Fold", "Ajar", Note("no state")));
  EXPECT_FALSE(control.ChangeFlagState("fold", 2, Note("no zone")));
  EXPECT_EQ(control.GetFlagStateName("Fold"), "Open");

  // An index past the end still counts as a change and is stored, but it has no name and the
  // listener has no value for it, so the box stays where it is.
  EXPECT_TRUE(control.ChangeFlagState("Fold", 7, Note("seventh")));
  EXPECT_EQ(control.GetFlagStateIndex("Fold"), 7);
  EXPECT_EQ(control.GetFlagStateName("Fold"), "");
  EXPECT_EQ(box.AnchoredPosition(), Vec2(100, 5));
  EXPECT_THAT(reports, ElementsAre("open+", "seventh-"));
}

TEST_F(FlagStateTest, EachListenerTweensItsOwnProperty) {
  auto& image = box.Add<Image>();
  auto& group = box.Add<AlphaGroup>();
  Slide(1);
  Listen<FlagState_SizeDelta>(box, {{10, 10}, {30, 50}}, 1);
  Listen<FlagState_Rotation>(box, {NoRotation, FromEuler({0, 0, 120})}, 1);
  Listen<FlagState_Scale>(box, {Vec3(1), Vec3(5)}, 1);
  Listen<FlagState_Color>(box, {Color::White(), Color::Black()}, 1);
  Listen<FlagState_Fade>(box, {1, 0}, 1).AnimTimeDelayList[1] = 0.125F;
  Step();
  control.ChangeFlagState("Fold", 1, Note(""));
  Step(3, 0.125F);  // The first of them starts the tweens.
  // Two steps of 0.125 count, a quarter of the way: 0 to 100 gives 25, and 1 to 5 gives 2. The
  // fade waits 0.125 first and so has lost only 0.125. These fractions are exact in binary, which
  // allows plain comparisons.
  EXPECT_EQ(box.AnchoredPosition(), Vec2(25, 5));
  EXPECT_EQ(box.SizeDelta(), Vec2(15, 20));
  EXPECT_NEAR(ToEuler(box.LocalRotation()).z, 30, 0.01);
  EXPECT_EQ(box.LocalScale(), Vec3(2));
  EXPECT_EQ(image.GetColor().r, 0.75F);
  EXPECT_EQ(group.Alpha(), 0.875F);
  EXPECT_THAT(reports, IsEmpty());

  // Tweens under way run to their end on an inactive node, so all six still report.
  box.SetActive(false);
  StepSeconds(1);
  EXPECT_EQ(box.AnchoredPosition(), Vec2(100, 5));
  EXPECT_EQ(reports, std::vector<std::string>(6, "+"));
}

TEST_F(FlagStateTest, EveryAnimatedChangeIsReportedExactlyOnce) {
  Slide(1);
  Step();
  control.ChangeFlagState("Fold", 2, Note("unstarted"));
  control.ChangeFlagState("Fold", 1, Note("interrupted"));
  Step(3, 0.25F);
  control.ChangeFlagState("Fold", 9, Note("invalid"));  // Lets the tween run on.
  Step(1, 0.25F);
  control.ChangeFlagState("Fold", 2, Note("whole"));
  Step(3, 0.25F);
  // The tween to state 2 starts from 75, where the one before was cut off. After half its time it
  // is midway to -100, at -12.5.
  EXPECT_EQ(box.AnchoredPosition().x, (75 - 100) / 2.0F);
  StepSeconds(1);
  control.ChangeFlagState("Fold", 1, Note("orphan"));
  box.Destroy();
  StepSeconds(2);
  EXPECT_THAT(reports, ElementsAre("unstarted-", "invalid-", "interrupted-", "whole+", "orphan+"));
}

TEST_F(FlagStateTest, AChangeMadeByAnInterruptedCallbackHasTheLastWord) {
  Slide(1);
  Step();
  control.ChangeFlagState("Fold", 1, [&](bool) { control.ChangeFlagState("Fold", 0, Note("inner")); });
  // This cuts off the first change, whose callback switches to state 0 before the outer change has
  // gone through. The outer one then gives way and reports false.
  control.ChangeFlagState("Fold", 2, Note("outer"));
  StepSeconds(2);
  EXPECT_EQ(control.GetFlagStateIndex("Fold"), 0);
  EXPECT_EQ(box.AnchoredPosition().x, 0);
  EXPECT_THAT(reports, ElementsAre("inner+", "outer-"));
}

TEST_F(FlagStateTest, AChangeMadeByTheFirstReportIsNotUndoneForLaterListeners) {
  Slide();
  Listen<FlagState_Scale>(box, {Vec3(1), Vec3(2), Vec3(3)});
  Step();
  control.ChangeFlagState("Fold", "Open", [&](bool applied) {
    Note("open")(applied);
    control.ChangeFlagState("Fold", "Shut", Note("shut"));
  });
  EXPECT_EQ(box.AnchoredPosition().x, -100);
  EXPECT_EQ(box.LocalScale(), Vec3(3));
  // The nested change reaches both listeners before the second has dealt with Open, which it then
  // answers with a minus. That callback asks for Shut once more, but this is no change and gets no
  // answer.
  EXPECT_THAT(reports, ElementsAre("open+", "shut+", "shut+", "open-"));
}

TEST_F(FlagStateTest, OnlyListenersOfTheZoneAnswer) {
  Slide().AnimEaseList.pop_back();
  Listen<FlagState_Fade>(box, {1, 1, 0});  // The box has no alpha group.
  Slide().SetBindControl(nullptr);
  Slide().SetListenStateZoneName("");
  Slide().Destroy();
  control.ListenComponents.emplace_back(box.Add<Image>());
  Node& hidden = box.AddChild();
  Listen<FlagState_Scale>(hidden, {Vec3(1), Vec3(1), Vec3(2)});
  Listen<FlagState_Scale>(hidden.AddChild(), {Vec3(1), Vec3(1), Vec3(2)});
  hidden.SetActive(false);
  Step();

  control.ChangeFlagState("Fold", 2, Note(""));
  // Eight entries are registered and three answer. The hidden node is passed over, yet its child
  // is served: the child's own switch is still on, and an inactive parent does not count.
  EXPECT_THAT(reports, ElementsAre("-", "-", "+"));
  EXPECT_EQ(box.AnchoredPosition().x, 0);
  EXPECT_EQ(hidden.LocalScale(), Vec3(1));
  EXPECT_EQ(hidden.Child(0).LocalScale(), Vec3(2));
}

TEST_F(FlagStateTest, TheAnimationListenerPlaysTheClipOfTheState) {
  auto& player = box.Add<ClipPlayer>();
  player.AddClip(AnimationClip("Old").Share());
  auto& listener =
      Listen<FlagState_Animation>(box, {nullptr, AnimationClip("Grow").Scale("", {{0, 1}, {1, 2}}).Share()});
  Step();
  EXPECT_EQ(player.FindClip("Old"), nullptr);

  control.ChangeFlagState("Fold", 1, Note("clip"));
  EXPECT_TRUE(player.IsPlaying("Grow"));
  control.ChangeFlagState("Fold", 0, Note("none"));
  control.ChangeFlagState("Fold", 2, Note("beyond"));
  control.ChangeFlagState("Mood", 1, Note("other zone"));
  listener.SetBindControl(nullptr);
  control.ChangeFlagState("Fold", 1, Note("stranger"));
  // State 0 has a null clip and state 2 lies past the list, so both are refused. Mood has no
  // listener here and stays silent.
  EXPECT_THAT(reports, ElementsAre("clip+", "none-", "beyond-", "stranger-"));
}

}  // namespace
