// The portraits and effects of content/, played on the stage. TEATABLE_PICTURES=dir saves pictures of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/graphics/screen.h"
#include "engine/templates/object_template.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;

class ShippedArt : public test::EngineTest {
 protected:
  ShippedArt() {
    // Captures are drawn in software, so they are kept small unless someone will look at them.
    if (!std::getenv("TEATABLE_PICTURES")) Screen::Instance().Resize(90, 160);
    // Added in the constructor's body, so the table becomes a later child of the canvas than the
    // stage, which a member initializer adds.
    AddScenery("UI/table", -450);
  }

  static BundlePtr Open(const std::string& name) {
    return Bundle::FromFile(test::BinaryDir() / "assets/streaming/Android" / (name + ".bundle"));
  }

  // Anchor and pivot both lie at the middle of the top edge, so `top` is the offset between the
  // upper edges: -80 puts the sprite 80 units below the canvas's top. The native size comes from
  // the sprite, which therefore has to be set first.
  Node& AddScenery(const std::string& sprite, float top) {
    Node& node = canvas.AddChild();
    Image& image = node.Add<Image>();
    image.SetSprite(Resources::Load<Sprite>(sprite));
    node.SetAnchors({0.5F, 1}, {0.5F, 1});
    node.SetPivot({0.5F, 1});
    node.SetAnchoredPosition({0, top});
    image.SetNativeSize();
    return node;
  }

  Node& Seat(const std::string& relative) {
    Node& portrait = portraits->Load<ObjectTemplate>(relative)->Instantiate(&stage);
    portrait.Stretch();
    return portrait;
  }

  // Compares pixel for pixel with no tolerance, so one changed pixel makes it false.
  static bool ScreenShows(const Picture& picture) {
    return std::ranges::equal(Screen::Instance().Capture().Pixels(), picture.Pixels());
  }

  BundlePtr layers = Open("enemylh");
  BundlePtr portraits = Open("enemytemplate");
  BundlePtr effects = Open("enemyanim");
  // Must stay above `stage`, whose initializer adds a child to it; members are initialized in the
  // order of their declaration.
  Node& canvas = test::MakeCanvas();
  Node& stage = AddScenery("UI/stage", -80);
};

TEST_F(ShippedArt, EveryRelativeRecoversFromAShake) {
  const auto names = portraits->Names(AssetKind::Template);
  // Without this, a bundle with no templates would pass with nothing checked.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Node& portrait = Seat(name);
    ClipPlayer& player = *portrait.Get<ClipPlayer>();
    EXPECT_TRUE(player.IsPlaying("TemplateNormalAnim"));
    const Picture calm = Screen::Instance().Capture();

    ASSERT_TRUE(player.Play("TemplateShakeAnim"));
    StepSeconds(0.15F);
    test::Snapshot(name + "_shaken");
    EXPECT_FALSE(ScreenShows(calm));

    // Cut short, the shake leaves everything that it moves out of place.
    player.Play("TemplateNormalAnim");
    // No time is stepped after Play, so the start of the normal clip has to put back everything by
    // itself.
    EXPECT_TRUE(ScreenShows(calm));
    StepSeconds(2);
    test::Snapshot(name);
    portrait.DestroyNow();
  }
}

TEST_F(ShippedArt, ChoiceEffectsEndBeforeTheyAreRemovedAndAwardEffectsGoOn) {
  // With the portrait's clip stopped, only the effect can change the picture, and `plain` stays
  // comparable over all the steps below.
  Seat("DaGu").Get<ClipPlayer>()->Stop();
  const Picture plain = Screen::Instance().Capture();
  const auto names = effects->Names(AssetKind::Template);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Node& effect = effects->Load<ObjectTemplate>(name)->Instantiate(&canvas);
    StepSeconds(0.7F);
    test::Snapshot(effect.name);
    EXPECT_FALSE(ScreenShows(plain));

    // Together with the 0.7 seconds above, this is 5 seconds after the start: by then a choice
    // effect must have left the screen as it was, and an award effect must still show.
    StepSeconds(4.3F);
    const bool forAwards = name.starts_with("Effects/Effect_jiangli");
    EXPECT_EQ(ScreenShows(plain), !forAwards);
    effect.DestroyNow();
  }
}

}  // namespace
