#include "kit/controls/buttons.h"
#include "levels/editor/talk_row.h"

using namespace engine;
using namespace kit;

View TalkRow::MakeView(int talkType, Ref<TalkRow>& field) {
  // The gap between two rows is their own padding, so that a line dropped there still lands on one of them.
  const View view = Row({.padding = {0, theme::SmallGap / 2}, .spacing = 0}).Named("TalkRow").Blocking().As(field);
  TalkRow& row = *field;
  const View handle = Layers(Icon("drag", theme::FaintInk).Pin(Align::Center)).Size(Vec2(theme::TouchSize));
  return view.As(row.Group).Holding(handle.Blocking().As(row.Handle),
                                    Pressable(TalkItemUI::MakeView(talkType).As(row.Item).Grow(), row.EditButton),
                                    BareIconButton("close", row.RemoveButton, theme::FaintInk));
}
