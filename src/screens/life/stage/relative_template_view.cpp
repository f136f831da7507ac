/*
 * Builds the nodes of the portrait and its hearts, and binds them to the components' fields. The
 * figure is instantiated first and the poke area and gauge are held after it, so that they lie
 * over it. Plaque and name start hidden; Load decides whether to show them and how many hearts to
 * copy from the template.
 */
#include "engine/templates/object_template.h"
#include "engine/ui/controls/button.h"
#include "screens/life/stage/relative_template.h"

using namespace engine;
using namespace kit;

View RelativeTemplateHeartUI::MakeView() {
  constexpr float Size = 50;
  const View view = View().Named("Heart").Size(Vec2(Size));
  RelativeTemplateHeartUI& heart = view.Component<RelativeTemplateHeartUI>();
  const auto layer = [](Ref<Image>& image) { return View().Filled(Color::White()).As(image).Stretch(); };
  // Later layers draw over earlier ones, so the empty shape lies lowest and the outline stays
  // visible over both halves.
  return view.As(heart.Group)
      .Holding(layer(heart.IconImage), layer(heart.LeftImage), layer(heart.RightImage), layer(heart.BoxImage));
}

namespace {

// The name of the property, sitting on the edge of a plaque with the hearts.
View Gauge(RelativeTemplateUI& portrait) {
  constexpr Vec2 NameSize{128, 64};
  constexpr float Overlap = 12, HeartOverlap = 4;
  // The offset is 12 - 64 = -52, so the plaque's top lies 12 units above the name's lower edge.
  // Three hearts of 50 with a spacing of -4 take 3 * 50 - 2 * 4 = 142 units before padding.
  const View plaque = Row({.padding = {10, 14, 10, 16}, .spacing = -HeartOverlap},
                          RelativeTemplateHeartUI::MakeView().As(portrait.RelativeTemplateHeartTemplate).Template())
                          .Backed("card")
                          .As(portrait.RelativeValueContent)
                          .FitSize()
                          .Pin(Align::Top, {0, Overlap - NameSize.y});
  const View name = View().Filled(Color::White()).As(portrait.RelativeValueIconImage).Stretch();
  return Layers(plaque.Hidden(), name.Hidden()).Size(NameSize);
}

View PokeArea(RelativeTemplateUI& portrait) {
  constexpr Vec2 Size{260, 360};
  const View area = View().Blocking().Size(Size).Pin(Align::Bottom).As(portrait.LiHuiHertTransfrom);
  area.Component<Button>().OnClick.Wire(portrait, [portrait = Ref(portrait)] { portrait->Shake({}); });
  return area;
}

}  // namespace

View RelativeTemplateUI::MakeView(const ObjectTemplate& art) {
  constexpr Vec2 GaugePlace{72, -112};
  const View view = View().Named("Portrait").Stretch();
  RelativeTemplateUI& portrait = view.Component<RelativeTemplateUI>();
  Node& figure = art.Instantiate(&view.GetNode());
  figure.Stretch();
  // Shake tests this and does nothing when it is null.
  portrait.LiHuiAnim = figure.Get<ClipPlayer>();
  return view.Holding(PokeArea(portrait), Gauge(portrait).Pin(Align::TopLeft, GaugePlace));
}
