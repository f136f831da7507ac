/*
 * Builds the talent card: the header with the slots left, the grid for the tiles, the explaining
 * text, the totals and the offer buttons. The helpers put the nodes that change into the picker's
 * fields, and their labels start empty because the picker fills them later.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/collections/talent_tile.h"
#include "screens/setup/talent_picker.h"

using namespace engine;
using namespace kit;

namespace {

constexpr float RowGap = 10;

View Header(TalentPicker& picker) {
  const View count = Label("", theme::Heading.Colored(theme::Red)).As(picker.SetPanel_CanSelectNaturalGiftCount);
  // The number and the words around it share an inner row, so that the picker can hide them
  // together.
  return Row({}, Label("带上天赋", theme::Heading).Grow(),
             Row({.spacing = theme::SmallGap}, Label("还能选", theme::Note), count, Label("个", theme::Note))
                 .As(picker.SlotsLeftObj));
}

View Total(std::string_view picture, std::string name, Ref<Text>& value) {
  constexpr float ValueWidth = 52;  // Fixed, so that the row keeps still while the numbers change.
  return Row({.spacing = 4}, Art(picture).Size(Vec2(theme::IconSize)), Label(std::move(name), theme::Note),
             Label("", theme::Caption.OneLine()).As(value).Width(ValueWidth));
}

View Totals(TalentPicker& picker) {
  // Only the caption grows, which pushes the three totals to the right.
  return Row({.padding = {theme::Gap, 4}, .spacing = theme::SmallGap},
             Label("加成", theme::Note.Colored(theme::Tea).Bold()).Grow(),
             Total("social", "社牛", picker.SetPanel_SheNiuValueText),
             Total("wealth", "财富", picker.SetPanel_CaiFuValueText),
             Total("mood", "心情", picker.SetPanel_XinQingValueText))
      .Backed("fill_small", theme::Paper);
}

View OfferButtons(TalentPicker& picker) {
  // Pinned inside the button; the picker enables it once no free offers are left.
  const View adMark = Icon("ad", theme::Red).As(picker.SetPanel_ChangeNaturalGiftAdTip);
  return Row(
      {},
      TextButton("换一批", picker.SetPanel_ChangeNaturalGiftButton, {.icon = "refresh", .height = theme::TouchSize})
          .Holding(Label("", theme::Note).As(picker.SetPanel_ChangeNaturalGiftCountText),
                   adMark.Pin(Align::Right, {-theme::SmallGap, 3}))
          .Grow(),
      TextButton("多带一个", picker.SetPanel_AddNaturalGiftButton,
                 {.look = theme::GoldButton, .icon = "ad", .height = theme::TouchSize})
          .Grow(0.8F));
}

}  // namespace

View TalentPicker::MakeView(Ref<TalentPicker>& field, ScreenShell& shell) {
  constexpr float ExplanHeight = 80;  // Two lines, whatever it says.
  const View card = Card({.padding = theme::CardPadding, .spacing = RowGap}).As(field);
  TalentPicker& picker = *field;
  // Needed before the first click, since ads and tips go through the shell.
  picker.shell_ = shell;
  // The label's height is fixed, so a long text may shrink as far as the Detail size.
  const theme::TextLook explan =
      theme::Note.Centered().Balanced().Varied(&TextStyle::shrinkTo, theme::Detail.style.size);
  // The hidden tile is the template that UpdateCurrentNaturalGift copies into the grid, turning
  // each copy on.
  return card.Holding(Header(picker), TalentTile::MakeView(picker.SetPanel_NaturalGiftItemButtonTemplate).Hidden(),
                      Grid({.spacing = RowGap, .cellHeight = TalentTile::Height}).As(picker.SetPanel_NaturalGiftGroup),
                      Label("", explan).As(picker.ExplanText).Height(ExplanHeight), Totals(picker),
                      OfferButtons(picker));
}
