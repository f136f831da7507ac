/*
 * Lays out one row of the level list: a card with the name above a line of buttons. Captions and
 * icons that depend on the level start as placeholders, and their Refs are kept so that
 * CustomEventItemUI::Load can set them.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "levels/browser/level_item.h"

using namespace engine;
using namespace kit;

namespace {

View RowButton(std::string caption, std::string_view icon, Ref<Button>& button,
               theme::ButtonLook look = theme::PlainButton) {
  return TextButton(std::move(caption), button,
                    {.look = look, .icon = icon, .height = theme::TouchSize, .text = theme::Note.Bold().Centered()});
}

// The same, for a button whose icon and caption change.
View RowButton(Ref<Text>& caption, Ref<Image>& icon, Ref<Button>& button) {
  const View view = RowButton("", "heart", button);
  // Relies on TextButton making the icon the button's first child. The heart stays for likes,
  // where Load changes only the colour, and is replaced by a bookmark sprite on the save button.
  icon = view.GetNode().Child(0).Get<Image>();
  caption = view.GetNode().GetInChildren<Text>();
  return view;
}

}  // namespace

View CustomEventItemUI::MakeView(Ref<CustomEventItemUI>& field) {
  constexpr float LikeWidth = 156;  // For "999+", so that the buttons line up from row to row.
  const View view = Card({.padding = theme::CardPadding, .spacing = theme::SmallGap}).Named("Level").As(field);
  CustomEventItemUI& item = *field;
  const theme::TextLook name = theme::Body.Bold().Literal().Varied(&TextStyle::overflow, Overflow::Truncate);
  // The height comes from the font size, one line plus a small gap, so a long or empty name leaves
  // the card as tall as any other.
  return view.Holding(
      Label("", name).As(item.EventNameText).Height(name.style.size * TextStyle::LineHeight + theme::SmallGap),
      Row({.spacing = theme::SmallGap}, RowButton(item.LikeText, item.LikeImage, item.LikeButton).Width(LikeWidth),
          RowButton(item.SaveText, item.SaveImage, item.SaveButton), RowButton("编辑", "pencil", item.EditorButton),
          IconButton("trash", item.DeleteButton), Spacer(),
          RowButton("开玩", "play", item.PlayButton, theme::RedButton)));
}
