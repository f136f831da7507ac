/*
 * Turns views into buttons. The builders each lay out a face and pass it to Pressable, which adds
 * the Button, the click sound and a ButtonFeel. From then on ButtonFeel follows the button's look,
 * shrinking the whole node while pressed and tinting its children while disabled.
 */
#include "kit/controls/buttons.h"

namespace kit {

using namespace engine;

namespace {

// The faces have a thick lower edge, above which the caption is centred.
constexpr Edges FacePadding{20, 0, 20, 6};

// Gives a button the part of its look that a tint of its face cannot.
class ButtonFeel : public Component {
  // Shows the current look once by hand, since a button may already be disabled before the first
  // change is reported.
  void OnCreate() override {
    Button& button = *GetNode().Get<Button>();
    button.OnLookChanged.Subscribe(*this, &ButtonFeel::Show);
    Show(button.CurrentLook());
  }

  void Show(Control::Look look) {
    constexpr float PressedScale = 0.96F;
    const bool pressed = look == Control::Look::Pressed;
    // The exchange stores the new state and yields the old one, so the scale is touched just when
    // it changes. Going from Pressed to Disabled restores scale 1 here, then tints the children
    // below.
    if (std::exchange(pressed_, pressed) != pressed) GetNode().SetLocalScale(Vec3(pressed ? PressedScale : 1));

    const bool disabled = look == Control::Look::Disabled;
    if (std::exchange(disabled_, disabled) == disabled) return;
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) {
      // The face's own graphic is passed over, because the button tints that one itself.
      if (&graphic->GetNode() != &GetNode()) graphic->SetTint(disabled ? Control::Tints().disabled : Color());
    }
  }

  bool pressed_ = false;
  bool disabled_ = false;
};

View ButtonIcon(std::string_view icon, Color color) { return Icon(icon, color).Tagged("button_icon"); }

}  // namespace

View Pressable(View face, Ref<Button>& button, ClickSound sound) {
  face.Blocking().As(button).With<ButtonFeel>();
  face.Component<ClickButtonPlayOnShotSound>().ClickSound = sound;
  return face;
}

View TextButton(std::string caption, Ref<Button>& button, const ButtonOptions& options) {
  const View face = Row({.padding = FacePadding, .spacing = theme::SmallGap, .align = Align::Center});
  // Added before the caption, which puts it on the left.
  if (!options.icon.empty()) face.Holding(ButtonIcon(options.icon, options.look.ink));
  face.Named(caption).Holding(Label(caption, options.text.Colored(options.look.ink).OneLine()).Named("Caption"));
  return Pressable(face.Backed(options.look.sprite).Height(options.height), button, options.sound);
}

View IconButton(std::string_view icon, Ref<Button>& button, theme::ButtonLook look) {
  // Raised by half the thick lower edge, 6 / 2 = 3, to sit in the middle of the area above it.
  const View face = Layers(ButtonIcon(icon, look.ink).Pin(Align::Center, {0, FacePadding.bottom / 2}));
  return Pressable(face.Named(std::string(icon)).Backed(look.sprite).Size(Vec2(theme::TouchSize)), button);
}

View BareIconButton(std::string_view icon, Ref<Button>& button, Color color) {
  const View face = Layers(ButtonIcon(icon, color).Pin(Align::Center));
  Pressable(face.Named(std::string(icon)).Size(Vec2(theme::TouchSize)), button);
  return face;
}

}  // namespace kit
