/*
 * Builds the row of a chat bubble: the talk type picks a look, and the row is put together from it
 * while the component's references are filled in.
 */
#include "kit/chat/balanced_label.h"
#include "kit/chat/talk_item.h"
#include "sim/rules/talk_line.h"

using namespace engine;
using namespace kit;

namespace {

struct BubbleLook {
  std::string_view sprite;
  Edges padding;   // Wider on the side of the tail.
  float maxWidth;  // Of the text.
  Align side;
  theme::TextLook text;
};

BubbleLook LookOf(int talkType) {
  switch (talkType) {
    case TalkLine::Player:
      // Padding runs left, top, right, bottom, so the 36 lies on the right, where the player's
      // tail is; the relative's bubble mirrors it.
      return {"bubble_player", {24, 18, 36, 22}, 484, Align::TopRight, theme::Body.Colored(theme::Cream)};
    case TalkLine::Relative: return {"bubble_relative", {36, 18, 24, 22}, 544, Align::TopLeft, theme::Body};
    // Any other talk type ends up here as well.
    default: return {"bubble_narration", {28, 12}, 616, Align::Top, theme::Note.Colored(theme::Tea).Centered()};
  }
}

}  // namespace

View TalkItemUI::MakeView(int talkType) {
  const BubbleLook look = LookOf(talkType);
  const View row = Row({.spacing = theme::SmallGap, .align = look.side}).Named("TalkItem");
  TalkItemUI& item = row.Component<TalkItemUI>();
  item.TalkType = talkType;
  const View text = BalancedLabel(look.text, look.maxWidth);
  row.As(item.Group)
      .Holding(Column({.padding = look.padding}, text.As(item.ValueText)).Named("Bubble").Backed(look.sprite));
  // Both SetText overloads raise the alpha from here.
  item.Group->SetAlpha(0);
  return row;
}
