/*
 * Builds the start panel and fills the references through which StartUp later changes its
 * captions, progress line and failure card. StartUp sits on the main screen's node and not on this
 * panel, so it must exist before MakeView runs.
 */
#include "engine/animation/clip_player.h"
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/main/simulator_ui.h"
#include "screens/main/start_up.h"
#include "widgets/behaviours/idle_animations.h"

using namespace engine;
using namespace kit;

namespace {

// Fitted to the height: a window taller than the picture crops its sides rather than stretching the family.
View FamilyPortrait() {
  // The negative inset lets the picture reach past the sides of the column, whose mask cuts off
  // what sticks out.
  const View picture = View().Backed("title").Stretch({-theme::CanvasSize.x, 0});
  picture.Component<Image>().SetKeepsAspect(true);
  return picture;
}

View Star(Vec2 at) {
  const View picture = Art("sparkle").Named("Picture").Pin(Align::Center);
  // The clip also starts and ends at scale 0, so the star is unseen between blinks.
  picture.GetNode().SetLocalScale(Vec3(0));
  // The extra layer carries the player, and the clip finds the child by its name, "Picture".
  // Renaming one means renaming the other.
  return Layers(picture)
      .Pin(Align::Center, at)
      .With<ClipPlayer>([](ClipPlayer& player) {
        // StarBlinkControl decides when to play, so showing the panel must not start a blink.
        player.playOnEnable = false;
        player.SetDefaultClip(AnimationClip("Blink")
                                  .Scale("Picture", {{0, 0}, {0.25F, 0.9F, Easing::Out}, {0.6F, 0, Easing::In}})
                                  .Share());
      })
      .With<StarBlinkControl>([](StarBlinkControl& blink) {
        blink.MinInterval = 3;
        blink.MaxInterval = 7;
      });
}

View EnterButton(StartUp& startUp) {
  constexpr Vec2 Size{400, 108};
  constexpr Edges AboveEdge{0, 0, 0, 6};
  // Both captions fill the same place. StartUp::Offer enables just one of them: this one for an
  // empty caption, the other for a given text.
  const View face = Layers(Label("进屋拜年", theme::Title).As(startUp.StartPanel_StartTipText).Stretch(AboveEdge),
                           Label("", theme::Title).As(startUp.StartPanel_LoadTipText).Stretch(AboveEdge));
  return Pressable(face.Backed(theme::RedButton.sprite).Size(Size), startUp.StartPanel_EnterGameButton,
                   ClickSound::Click2);
}

}  // namespace

View StartUp::MakeView(SimulatorUI& ui) {
  // The button reaches up to 84 + 108 = 192, which leaves 12 below the progress line and 24 below
  // the failure card. Those two overlap, but StartUp does not show them together.
  constexpr float LogoBelowTop = 135, ButtonAboveBottom = 84, FailureAboveBottom = 216, ProgressAboveBottom = 204;
  StartUp& startUp = *ui.startUp;
  // Must be set before StartUp's OnStart, which logs in and uses it at once.
  startUp.ui_ = ui;
  const View logo = Art("logo").Named("Logo").Holding(Star({-250, 80}), Star({265, -20}));
  const View failure = Card(Label("", theme::Body.Centered().Colored(theme::Red).Literal()).As(startUp.FailureText));
  return Layers(FamilyPortrait(), logo.Pin(Align::Top, {0, -LogoBelowTop}),
                failure.Width(theme::DialogWidth)
                    .FitHeight()
                    .Pin(Align::Bottom, {0, FailureAboveBottom})
                    .Hidden()
                    .As(startUp.FailureCard),
                Label("", theme::Body.Centered().OneLine())
                    .As(startUp.ProgressText)
                    .Width(theme::DialogWidth)
                    .Pin(Align::Bottom, {0, ProgressAboveBottom}),
                EnterButton(startUp).Pin(Align::Bottom, {0, ButtonAboveBottom}))
      .Named("StartPanel")
      .Stretch();
}
