/*
 * Drives the badge components on a canvas and checks when their picture shows. The fixture
 * installs a small tree of types and makes the canvas; each test then binds components with Load
 * and changes counts through the manager, which tells the components through listeners. What is
 * checked is the state of the badge's image, the clip being played or, once, a pixel of the
 * captured screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "framework/badges/auto_red_pointer.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace {

using namespace engine;
using Corvane::RedPointer::RedPointerEntry;

constexpr RedPointerType Item = RedPointerType::天赋面板_天赋项;

// The clips share one curve and differ in name only, which is what the tests ask the player for.
ClipPtr MakeClip(std::string name) { return AnimationClip(std::move(name)).Scale("", {{0, 1}, {1, 2}}).Share(); }

class BadgeComponentTest : public test::EngineTest {
 protected:
  static RedPointerManager& MakeTree() {
    // In an entry the id comes first and its parent second: 3 is a root and 4 hangs below it. The
    // source is set before the manager is asked for.
    RedPointerManager::SetTreeSource([] { return std::vector<RedPointerEntry>{{3, 0}, {4, 3}}; });
    return RedPointerManager::Instance();
  }

  // Makes a button whose red 20 by 20 badge sits in the corner, moved by (-10, -10). The fields
  // are filled in the callback given to Add, as part of adding the component.
  AutoRedPointerButton& AddButton(AutoRedPointerButton::DefaultStruct defaultData = {}) {
    Node& node = canvas.AddChild();
    node.SetSize({200, 100});
    node.Add<Image>().SetColor(Color::Black());
    node.Add<Button>();
    return node.Add<AutoRedPointerButton>([&](AutoRedPointerButton& button) {
      button.LocationType = AutoRedPointerButton::RedPointerLocationType::右上;
      button.RedPointerSize = {20, 20};
      button.RedPointerPosOffset = {-10, -10};
      button.UseCanvasLayer = button.ClickClearDefaultData = true;
      button.CanvasLayerValue = 5;
      button.DefaultData = defaultData;
      button.TipImageSprite = std::make_shared<Sprite>(std::make_shared<Texture>(Picture(2, 2, Red)));
    });
  }

  static bool Shown(const Corvane::RedPointer::UI::CornerBadge& badge) { return badge.RedPointerImage()->IsRunning(); }
  // Throws for a type that is not in the tree, since at() does not add one.
  std::size_t Listeners() const { return badges.TempDic().at(Item).OnRedPointerChanged.ListenerCount(); }

  static constexpr Color32 Red{255, 0, 0, 255};
  RedPointerManager& badges = MakeTree();
  Node& canvas = test::MakeCanvas();
};

TEST_F(BadgeComponentTest, TheCornerShowsWhileAnyBoundKeyHasACount) {
  AutoRedPointerButton& button = AddButton();
  badges.AddRedPointer(Item, "Gift,3");
  button.Load("", RedPointerType::天赋面板);
  EXPECT_FALSE(Shown(button));
  button.Load("Gift,3", Item);
  button.Load("Gift,5", Item);
  // Two keys bound to the same type share a single listener.
  EXPECT_EQ(Listeners(), 1);
  Step();
  // The button is 200 by 100, so its top right corner is (100, 50) from its middle. The offset of
  // (-10, -10) puts the badge at (90, 40) from the canvas's middle at (360, 640).
  EXPECT_EQ(Screen::Instance().Capture().At(360 + 90, 640 + 40), Red);

  // The second key gets its count before the first loses its own, so one bound key is enough to
  // keep the badge on.
  badges.AddRedPointer(Item, "Gift,5");
  badges.RemoveRedPointer(Item, "Gift,3");
  EXPECT_TRUE(Shown(button));
  badges.RemoveRedPointer(Item, "Gift,5");
  EXPECT_FALSE(Shown(button));
}

TEST_F(BadgeComponentTest, UnbindingLeavesThePictureButClearingHidesIt) {
  AutoRedPointerButton& button = AddButton();
  badges.AddRedPointer(Item, "Gift");
  button.Load("Gift", Item);
  // Binding to None drops the listener, and with it the updates: the picture stays as it was last
  // set until Clear hides it.
  button.Load("Gift", RedPointerType::None, true);
  EXPECT_EQ(Listeners(), 0);
  EXPECT_TRUE(Shown(button));

  // The copy has one child, so the badge's image is not made a second time, and it starts hidden
  // although its source shows.
  const AutoRedPointerButton& copy = Instantiate(button, &canvas);
  EXPECT_EQ(copy.GetNode().ChildCount(), 1);
  EXPECT_FALSE(Shown(copy));
  button.Clear();
  EXPECT_FALSE(Shown(button));

  // On a component of a draft node, Load binds nothing.
  auto& unborn = Node::Draft().Add<AutoRedPointerButton>();
  unborn.Load("Gift", Item);
  EXPECT_TRUE(unborn.MsgKeyStructs().empty());
}

TEST_F(BadgeComponentTest, AClickTakesOneCountOfTheDefaultPair) {
  // The first click takes one count from each key below "Gift": "Gift,1" falls from 2 to 1 and
  // "Gift,2" from 1 to 0. The second click takes the last one.
  for (const char* key : {"Gift,1", "Gift,1", "Gift,2"}) badges.AddRedPointer(Item, key);
  const AutoRedPointerButton& button = AddButton({true, {Item, "Gift"}});
  test::Click(button);
  EXPECT_TRUE(Shown(button));
  test::Click(button);
  EXPECT_FALSE(Shown(button));
}

TEST_F(BadgeComponentTest, AnAnimatedBadgeSwitchesClipsAndKeepsButtonsFromSwitchingOn) {
  Node& spotlit = canvas.AddChild("temp_btn");
  auto& player = spotlit.Add<ClipPlayer>();
  auto& anim = spotlit.Add<AutoRedPointerAnim>([&](AutoRedPointerAnim& made) {
    made.RedPointerAnimation = MakeClip("pulse");
    made.NormalAnimation = MakeClip("rest");
    made.PlayAnim = player;
  });
  EXPECT_FALSE(player.IsPlaying());
  anim.Load("Gift", Item);
  // Loading a key without counts already starts the resting clip; before that nothing plays.
  EXPECT_TRUE(player.IsPlaying("rest"));

  AutoRedPointerButton& button = AddButton();
  button.Load("Gift", Item);
  button.SetState(false);
  badges.AddRedPointer(Item, "Gift");
  EXPECT_TRUE(player.IsPlaying("pulse"));
  EXPECT_FALSE(Shown(button));
  // While the animated badge is on, switching the button on has no effect. The same call works
  // further down, after the animation's state has been set to false.
  button.SetState(true);
  EXPECT_FALSE(Shown(button));

  anim.SetState(false);
  button.SetState(true);
  EXPECT_TRUE(player.IsPlaying("rest"));
  EXPECT_TRUE(Shown(button));
}

TEST_F(BadgeComponentTest, TheGenericButtonTakesItsCountsAndItsPictureFromItsHooks) {
  enum class Tab { None, Shop };
  using Manager = Corvane::RedPointer::RedPointerManager<Tab>;
  struct TabButton : Corvane::RedPointer::UI::AutoRedPointerButton<Tab> {
    // Null for the orphan, which never gets a manager: it has to accept Load and stay hidden.
    Manager* GetRedPointerManager() override { return manager.get(); }
    SpritePtr GetDefaultRedPointerSprite() override {
      return std::make_shared<Sprite>(std::make_shared<Texture>(Picture(1, 1)));
    }
    std::shared_ptr<Manager> manager;
  };
  auto& orphan = canvas.AddChild().Add<TabButton>();
  auto& button = canvas.AddChild().Add<TabButton>();
  button.manager = std::make_shared<Manager>(std::vector<RedPointerEntry>{{1, 0}});
  for (TabButton* each : {&orphan, &button}) each->Load("sale", Tab::Shop);
  button.manager->AddRedPointer(Tab::Shop, "sale");
  EXPECT_TRUE(Shown(button) && !Shown(orphan));
  // The hook makes a new sprite at each call, so equal pointers mean that both components share
  // the result of one call.
  EXPECT_TRUE(button.TipImageSprite && button.TipImageSprite == orphan.TipImageSprite);
}

}  // namespace
