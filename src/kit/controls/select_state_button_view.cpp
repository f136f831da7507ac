/*
 * Lays out a select button as a row of wash, icon and caption under a frame that marks it as
 * chosen, then makes the row pressable.
 */
#include "engine/ui/alpha_group.h"
#include "kit/controls/buttons.h"
#include "kit/controls/select_state_button.h"

namespace kit {

using namespace engine;

View SelectButton(std::string caption, Ref<SelectStateButton>& button, std::string_view icon) {
  return SelectButton(Label(std::move(caption), theme::Caption.OneLine()), button, icon);
}

View SelectButton(View caption, Ref<SelectStateButton>& button, std::string_view icon) {
  constexpr Edges Padding{16, 0, 16, 6};
  constexpr float WashAlpha = 0.16F;
  const View face = Row({.padding = Padding, .spacing = theme::SmallGap, .align = Align::Center}).As(button);
  SelectStateButton& select = *button;

  const View wash = View().Backed("button_white", theme::Cream).Stretch();
  const View emblem = Icon(icon.empty() ? "star" : icon, theme::Tea).Tagged("button_icon");
  // The wash is thinned by an alpha group and not by its colour, because SetColor replaces the
  // colour together with its alpha.
  wash.Component<AlphaGroup>().SetAlpha(WashAlpha);
  select.SelfText = caption.GetNode().GetInChildren<Text>();
  select.ColorGraphics = {wash.Component<Image>(), emblem.Component<Image>()};

  face.Backed(theme::PlainButton.sprite)
      .As(select.BoxImage)
      .Height(theme::ButtonHeight)
      .Holding(wash, emblem, caption, View().Backed("chosen").As(select.StateImage).Stretch(-4));
  // Has to follow Holding, which binds StateImage; before that, SetState would do nothing.
  select.SetState(false);
  return Pressable(face, select.SelfButton);
}

}  // namespace kit
