/*
 * Builds the challenge page: a hint strip above the scrolling rows, a label for the count, and a
 * hidden row that serves as the template.
 */
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "screens/collections/event_item.h"
#include "screens/collections/event_list.h"

using namespace engine;
using namespace kit;

View EventListUI::MakeView(Ref<EventListUI>& field) {
  const View view = View().Named("EventList").Stretch().Hidden().As(field);
  EventListUI& list = *field;
  const View hint = Row({.padding = {theme::Margin, theme::Gap}, .align = Align::Center},
                        Label("聊过的话题可以单独再来，换个答法走遍分支。", theme::Note.OneLine()))
                        .Filled(theme::Tan);
  // This column is the list's Content, which Load empties each time. The row template is therefore
  // kept beside the page and not in here, where it would be destroyed with the old rows.
  const View rows = Column({.padding = theme::Margin}).As(list.Content);
  return view.Holding(Page("话题挑战", list.BackButton, Column({.spacing = 0}, hint, Scroller(rows).GrowDown()),
                           Label("", theme::Caption.Colored(theme::Cream)).As(list.UnlockCountText)),
                      EventItemUI::MakeView(list.EventItemTemplate).Hidden());
}
