/*
 * Builds text fields, drop-downs and scrolling windows out of plain views and wires the engine's
 * controls to their parts. The drop-downs share one list and one line template, kept in a slot,
 * and that list is itself made with Scroller.
 */
#include "kit/controls/fields.h"

#include "engine/core/engine.h"
#include "engine/ui/mask.h"

namespace kit {

using namespace engine;

namespace {

constexpr Edges WellPadding{20, 12};

// The open list and its lines, built once: a level in the editor has hundreds of drop-downs.
struct DropdownParts {
  DropdownParts() {
    constexpr Vec2 ListLimits{240, 6.5F * theme::TouchSize};  // The half line shows that there is more.
    constexpr float Frame = 10;
    list = Layers(Scroller(Column({.spacing = 0})).Stretch(Frame)).Backed("card").Blocking().Size(ListLimits).GetNode();

    const View label = Label("", theme::Body.Literal().OneLine()).Grow();
    const View mark = Icon("check", theme::Red);
    Row({.padding = {theme::Gap, 0}}, label, mark)
        .Backed("fill_small", theme::Cream)
        .Blocking()
        .Height(theme::TouchSize)
        .As(item);
    // The item exists only once the row above has been bound to it, so its label and mark are
    // filled in afterwards.
    label.As(item->label);
    mark.As(item->mark);
    // The slot outlives the scene in which the first drop-down was made, so its nodes must too.
    list->KeepAcrossScenes();
    item->GetNode().KeepAcrossScenes();
  }

  Ref<Node> list;
  Ref<DropdownItem> item;
};

}  // namespace

View TextField(std::string placeholder, Ref<InputField>& field, const FieldOptions& options) {
  // Binding the field comes first, as all the settings below go through it.
  const View well = View().Backed("input").Blocking().Height(options.height).As(field);
  const Align align = options.wraps ? Align::TopLeft : Align::Left;
  field->SetLines(options.wraps ? InputField::Lines::Wrapped : InputField::Lines::Single);
  field->SetPadding(WellPadding);
  field->SetSelectionColor(theme::Gold.WithAlpha(0.5F));
  // The typed text and the placeholder get the same size and alignment, so that typing starts
  // where the placeholder stood. They differ only in colour.
  for (const auto& [text, color] : {std::pair(&field->Label(), theme::Ink), {&field->Placeholder(), theme::FaintInk}}) {
    text->SetStyle(&TextStyle::size, theme::Body.style.size);
    text->SetStyle(&TextStyle::align, align);
    text->SetColor(color);
  }
  field->Placeholder().SetText(std::move(placeholder));
  return well;
}

View DropdownBox(Ref<Dropdown>& dropdown) {
  constexpr float ArrowSize = 28;
  const View caption = Label("", theme::Note.Colored(theme::Ink).Literal().OneLine()).Grow();
  const View box =
      Row({.padding = {theme::Gap, 0, theme::Gap, 4}, .spacing = 4}, caption, Icon("down", theme::Tea, ArrowSize))
          .Backed(theme::PlainButton.sprite)
          .Blocking()
          .Height(theme::TouchSize)
          .As(dropdown);
  dropdown->SetCaption(caption.Component<Text>());
  // These are the shared parts: a change made to them through one drop-down would reach the
  // others.
  dropdown->listTemplate = Slot<DropdownParts>().list;
  dropdown->itemTemplate = Slot<DropdownParts>().item;
  return box;
}

View Scroller(View content) {
  constexpr float TrackWidth = 20, HandleInset = 6, HandleAlpha = 0.35F;
  // The inset leaves a handle 20 - 2 * 6 = 8 wide on a track that takes the pointer over its full
  // 20.
  const View handle = View().Backed("pill", theme::Tea.WithAlpha(HandleAlpha)).Stretch({HandleInset, 0});
  const View track = Layers(handle).Blocking().Pin(Align::Right);
  track.GetNode().SetAnchors({1, 0}, {1, 1});
  // The anchors run along the whole right edge, so the height here is relative: the parent's, less
  // a small gap at either end.
  track.GetNode().SetSizeDelta({TrackWidth, -2 * theme::SmallGap});
  track.Component<ScrollBar>().SetHandle(handle.GetNode());

  // The content takes its own height, which may exceed the window's; the mask cuts off what sticks
  // out and the ScrollView moves it.
  return Layers(content.FitHeight(), track).Blocking().With<Mask>().With<ScrollView>([&](ScrollView& view) {
    view.SetContent(content.GetNode());
    view.SetScrollBar(track.Component<ScrollBar>());
  });
}

}  // namespace kit
