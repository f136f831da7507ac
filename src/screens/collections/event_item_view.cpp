/*
 * Builds a challenge row, with the name above its progress bar, the go button beside them and a
 * cover for the time the event is hidden.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/collections/event_item.h"

using namespace engine;
using namespace kit;

namespace {

View Progress(EventItemUI& item) {
  constexpr float DividerWidth = 4;
  // ProgressBar binds the image that the divider is put into below, so it has to be called first.
  const View bar = ProgressBar(item.ProgressValueImage, theme::Jade);
  // The divider lives under the bar's image because ShowEvent makes its copies there and places
  // them by shares of that width. It has a width but no position of its own, which each copy gets
  // from its anchors.
  View()
      .Filled(theme::Cream)
      .Width(DividerWidth)
      .Template()
      .As(item.SplitTemplate)
      .Into(item.ProgressValueImage->GetNode());
  return bar;
}

View Cover(EventItemUI& item) {
  constexpr float VeilAlpha = 0.4F;
  constexpr Edges CardEdge{2, 2, 2, 6};
  return Layers(Icon("lock", theme::FaintInk).Pin(Align::TopRight, {-theme::Margin, -theme::Gap}))
      .Backed("fill_large", theme::Tan.WithAlpha(VeilAlpha))
      .Stretch(CardEdge)
      .As(item.ProgressBGImage);
}

}  // namespace

View EventItemUI::MakeView(Ref<EventItemUI>& field) {
  const View row = Row({.padding = theme::CardPadding, .spacing = theme::Margin}).Backed("card").As(field);
  // The helpers bind their controls through the component, so `field` has to be set by the line
  // above.
  EventItemUI& item = *field;
  return row.Holding(
      Column({.spacing = theme::SmallGap}, Label("", theme::Body.Bold().OneLine()).As(item.EventNameText),
             Progress(item))
          .Grow(),
      TextButton("挑战", item.GoButton, {.look = theme::RedButton, .icon = "play", .height = theme::TouchSize}),
      Cover(item));
}
