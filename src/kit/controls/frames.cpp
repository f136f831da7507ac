/*
 * Builds the frames around contents: paper, bars, pages, cards, and dialogs with their boxes. Page
 * puts a body under a TopBar, while Dialog centres a Box on a backdrop and animates it. Most
 * return a view that the caller goes on filling through Holding.
 */
#include "kit/controls/frames.h"

#include "kit/controls/buttons.h"

namespace kit {

using namespace engine;

namespace {

View Ribbon(View title) {
  constexpr float Height = 96, Overhang = 52;
  constexpr Edges Band{88, 0, 88, 18};  // The band lies above the folded ends.
  // Of the height of 96, 52 stick out above the box and 44 lie over it. DialogServices finds the
  // ribbon by its TitleRibbon and takes the ribbon's parent for the box, so it has to stay a
  // direct child of the box.
  return Row({.padding = Band, .align = Align::Center}, title)
      .Backed("ribbon")
      .MaxWidth(theme::DialogWidth)
      .Height(Height)
      .FitSize()
      .Pin(Align::Top, {0, Overhang})
      .With<TitleRibbon>();
}

ClipPtr Entrance() {
  return AnimationClip("Show")
      .Alpha("", {{0, 0}, {0.12F, 1}})
      .Scale("Box", {{0, 0.85F}, {0.25F, 1, Easing::Overshoot}})
      .Share();
}

}  // namespace

View Paper() { return View().Backed("paper").Blocking().Stretch(); }

View TopBar() {
  constexpr float Trim = 4;
  // The bottom padding equals the height of the gold strip, which keeps the row's contents off it.
  return Row({.padding = {theme::SmallGap, 0, theme::Margin, Trim}, .spacing = theme::SmallGap},
             View().Filled(theme::Gold).Height(Trim).DockBottom())
      .Filled(theme::Red)
      .Height(theme::BarHeight);
}

View BottomBar() {
  return Row({.padding = {theme::Margin, 0}}, Divider().DockTop())
      .Filled(theme::Cream)
      .Height(theme::ButtonHeight + 2 * theme::Gap);
}

View Page(View title, Ref<Button>& backButton, View body, View trailing) {
  return Paper().Holding(
      body.Stretch({0, theme::BarHeight, 0, 0}),
      TopBar().Holding(BareIconButton("back", backButton, theme::Cream), title.Grow(), trailing).DockTop());
}

View Page(std::string title, Ref<Button>& backButton, View body, View trailing) {
  return Page(Label(std::move(title), theme::Title.Aligned(Align::Left).OneLine()), backButton, body, trailing);
}

View Card(const StackOptions& options) { return Column(options).Backed("card"); }

View DropShadow() {
  // Negative insets reach outward: 24 at the sides, 16 above and 32 below, so the shadow seems to
  // fall downwards.
  constexpr Edges Reach{-24, -16, -24, -32};
  return View().Backed("shadow").Stretch(Reach);
}

View Box(View title) {
  return Column({.padding = theme::DialogPadding, .spacing = theme::LargeGap}, DropShadow(),
                View().Backed("panel").Blocking().Stretch(), Ribbon(title))
      .Width(theme::DialogWidth)
      .FitHeight();
}

View Box(std::string title) { return Box(Label(std::move(title), theme::Title.OneLine())); }

View CloseCorner(Ref<Button>& button) { return IconButton("close", button).Pin(Align::TopRight, Vec2(theme::Gap)); }

View Dialog(View box) {
  return Layers(box.Named("Box").Pin(Align::Center))
      .Filled(theme::Backdrop)
      .Blocking()
      .Stretch()
      .With<StateMachine>([](StateMachine& machine) {
        machine.AddState("Shown", Entrance());
        // The transition leads into the only state, so the trigger plays the entrance over again;
        // MsgBoxUI::Load relies on this.
        machine.AddTransition({.to = "Shown", .when = {{"Show"}}});
      });
}

View ProgressBar(Ref<Image>& bar, Color color) {
  constexpr float Height = 24;
  const View track = Layers(View().Backed("pill", color).As(bar).Stretch()).Backed("pill", theme::Tan).Height(Height);
  // The bar is bound while the track is built, so its fill can be set only after that.
  bar->SetFill(Image::Fill::Horizontal);
  return track;
}

}  // namespace kit
