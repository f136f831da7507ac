/*
 * Builds the collection page as one hidden node: a scrolling grid for the tiles, and below it a
 * description card whose text has a fixed height. The panel's references are filled along the way,
 * while the name, the description and the unlock count start out empty.
 */
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "screens/collections/natural_gift_panel.h"
#include "screens/collections/talent_badge.h"
#include "screens/collections/talent_tile.h"
#include "ui_anim/text/type_writer_text.h"

using namespace engine;
using namespace kit;

namespace {

// As high as the longest description, so that the list above keeps still.
View Description(NaturalGiftPanelUI& panel) {
  constexpr float TextHeight = 172;
  const View text = View().As(panel.UnlockTipText).Height(TextHeight);
  Dress(*panel.UnlockTipText, theme::Body.Aligned(Align::TopLeft));
  return Column({.padding = {theme::Margin, theme::Gap}},
                Card({.padding = theme::CardPadding, .spacing = theme::SmallGap})
                    .Holding(Label("", theme::Heading).As(panel.SelectedNameText), text))
      .Filled(theme::Tan);
}

}  // namespace

View NaturalGiftPanelUI::MakeView(Ref<NaturalGiftPanelUI>& field) {
  // Binding to `field` comes first, because the next line reads the panel through it and
  // everything below hangs its parts on that panel.
  const View view = View().Named("NaturalGiftPanel").Stretch().Hidden().As(field);
  NaturalGiftPanelUI& panel = *field;
  const View tiles = Grid({.padding = theme::Margin, .cellHeight = TalentTile::Height}).As(panel.Content);
  // The template tile stands beside the page and not in the grid, so clearing the grid's children
  // leaves it alone.
  return view.Holding(
      Page("天赋图鉴", panel.BackButton, Column({.spacing = 0}, Scroller(tiles).GrowDown(), Description(panel)),
           Label("", theme::Caption.Colored(theme::Cream)).As(panel.UnlockCountText)),
      TalentBadge::OnTile(TalentTile::MakeView(panel.NaturalGiftShowItemTemplate)).Hidden());
}
