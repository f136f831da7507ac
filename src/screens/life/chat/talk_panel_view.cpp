#include "engine/ui/long_list.h"
#include "engine/ui/shadow.h"
#include "kit/controls/fields.h"
#include "screens/awards/result_card.h"
#include "screens/life/chat/talk_panel.h"
#include "sim/rules/talk_line.h"

using namespace engine;
using namespace kit;

namespace {

View PlayerBubble(Ref<Image>& avatar) {
  return TalkItemUI::MakeView(TalkLine::Player).Holding(Art("avatar_man").Size(Vec2(theme::TouchSize)).As(avatar));
}

// The bright colours of a talent's name need a light card and a dark edge to be read.
View Announcement() {
  const View view = TalkItemUI::MakeView(TalkLine::Narrator);
  Text& text = *view.Component<TalkItemUI>().ValueText;
  View(*text.GetNode().Parent()).Backed("card");
  Dress(text, theme::Caption);
  text.GetNode().Add<Shadow>().SetLook({.color = theme::Ink, .offset = {1, -1}});
  return view;
}

}  // namespace

View TalkPanel::MakeView() {
  constexpr float Spacing = 12;
  // A long life leaves hundreds of lines, of which a frame should look only at the few in view.
  const View lines = Column({.padding = {theme::Margin, theme::Gap}, .spacing = Spacing}).With<LongList>();
  const View view = Scroller(lines).Named("TalkPanel");
  TalkPanel& panel = view.Component<TalkPanel>();
  lines.As(panel.GamePanel_TalkPanel_Rect);
  return view.As(panel.GamePanel_TalkPanel_ScrollRect)
      .Holding(TalkItemUI::MakeView(TalkLine::Narrator).As(panel.GamePanel_CenterTalkItemTemplate).Hidden(),
               TalkItemUI::MakeView(TalkLine::Relative).As(panel.GamePanel_EnemyTalkItemTemplate).Hidden(),
               PlayerBubble(panel.PlayerAvatar).As(panel.GamePanel_PlayerTalkItemTemplate).Hidden(),
               Announcement().As(panel.AnnouncementTemplate).Hidden(),
               ResultTalkItemUI::MakeView().As(panel.GamePanel_ResultTalkItemTemplate).Hidden());
}
