/*
 * Builds the result card and the animation that reveals it. MakeView puts the component on a
 * column and binds the animator, the alpha group, the stat rows and the buttons to its fields.
 * AddShowAnimation then describes two states: "Filling" gives way to "Shown" once the bool "Show"
 * is true. The clip of "Shown" ends by raising "ShowOver", which is wired to the component's
 * method of that name.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/result_card.h"

using namespace engine;
using namespace kit;

namespace {

// The gold fill is the image bound as `bar`, and it lies on a tan track that takes the rest of the
// row. The label is a child of the fill, pinned to its right end, so it moves along as the fill
// grows.
View StatBar(std::string name, std::string_view icon, Ref<Image>& bar, Ref<Text>& label) {
  constexpr float Height = 40, IconSize = 52;
  constexpr Vec2 LabelSize{160, Height};
  const View fill =
      Layers(Label("", theme::Small.Colored(theme::Ink).Bold()).As(label).Size(LabelSize).Pin(Align::Right))
          .Backed("pill", theme::Gold)
          .As(bar);
  return Row({.spacing = theme::SmallGap}, Art(icon).Size(Vec2(IconSize)), Label(std::move(name), theme::Caption),
             Layers(fill).Backed("pill", theme::Tan).Height(Height).Grow());
}

View Buttons(ResultTalkItemUI& card) {
  // The weights share the spare width as 4 : 4 : 5, so 130 units would go out as 40, 40 and 50.
  return Row({.spacing = theme::SmallGap}, TextButton("分享", card.ShareButton, {.icon = "share"}).Grow(4),
             TextButton("重玩", card.ReStartGameButton, {.look = theme::GoldButton, .icon = "ad"}).Grow(4),
             TextButton("再来一局", card.NewGameButton, {.look = theme::RedButton}).Grow(5));
}

void AddShowAnimation(ResultTalkItemUI& card) {
  constexpr float Seconds = 0.35F;
  StateMachine& machine = *card.Animator;
  machine.AddState("Filling");
  // "Buttons" must match the name MakeView gives to the button row. "ShowOver" is raised at the
  // time of the last keys, so the card takes taps only once it is fully opaque.
  machine.AddState("Shown", AnimationClip("Show")
                                .Alpha("", {{0, 0}, {Seconds, 1}})
                                .Scale("", {{0, 0.96F}, {Seconds, 1, Easing::Overshoot}})
                                .Scale("Buttons", {{0, 0.9F}, {Seconds, 1, Easing::Overshoot}})
                                .Raise(Seconds, "ShowOver")
                                .Share());
  machine.AddTransition({.from = "Filling", .to = "Shown", .when = {{"Show", Condition::Test::IsTrue}}});
  machine.OnEvent("ShowOver").Wire(card, &ResultTalkItemUI::ShowOver);
}

}  // namespace

View ResultTalkItemUI::MakeView() {
  constexpr Edges Padding{40, 36, 40, 48};
  const View view = Column({.padding = Padding}).Named("ResultCard").Backed("panel");
  ResultTalkItemUI& card = view.Component<ResultTalkItemUI>();
  // Binding the animator has to come before AddShowAnimation, which dereferences card.Animator.
  view.As(card.Animator)
      .As(card.Group)
      .Holding(Column({.spacing = -theme::SmallGap}, Label("我的结局", theme::Note.Centered()),
                      Label("茶凉了，人散了", theme::Display.OneLine()).As(card.EndingText)),
               StatBar("社牛值", "social", card.SheNiuZhiImage, card.SheNiuZhiText),
               StatBar("心情值", "mood", card.XinQingZhiImage, card.XinQingZhiText),
               StatBar("财富值", "wealth", card.CaiFuZhiImage, card.CaiFuZhiText), View().Height(0),
               Buttons(card).Named("Buttons"));
  AddShowAnimation(card);
  return view;
}
