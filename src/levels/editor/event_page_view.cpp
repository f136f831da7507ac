/*
 * Builds the widget tree of an event page and fills the page's references on the way. MakeView
 * binds the page component first, so that the helpers can write each button, field and label
 * straight into its members. The row patterns then go under a node of their own, and last the
 * visible column is put together from the head, the two sections and their buttons.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "levels/editor/event_page.h"

using namespace engine;
using namespace kit;

namespace {

// DragPanel also takes the horizontal total off its own width, so that a carried line is as wide
// as the rows inside the card.
constexpr Edges PagePadding{theme::Gap, theme::Gap, theme::Gap, theme::Margin};

View PageHead(CustomEventEditorEventPageUI& page) {
  constexpr int LongestName = 12;
  const View expand = IconButton("down", page.ExpendButton);
  // Relies on IconButton having its picture as the first child of the button's node.
  page.ExpendImage = expand.GetNode().Child(0).Get<Image>();
  // The button starts with this same arrow, which fits a page whose `expanded_` begins as true.
  page.ExpendedSprite = ThemeSprite("icon_down");
  page.DisplayedSprite = ThemeSprite("icon_right");
  const View name = TextField("给事件起个名字", page.EventNameText);
  page.EventNameText->SetCharacterLimit(LongestName);

  // Tells the player that no choice leads here and that saving drops the event, as
  // LevelModel::GetJson does.
  const View warning =
      Label("没有选项链接到这里，保存时会被丢弃", theme::Small.Colored(theme::Red).Aligned(Align::Right));
  return Column({.spacing = theme::SmallGap},
                Row({.padding = {theme::SmallGap, 0}}, Label("", theme::Heading.OneLine()).As(page.PlaceText),
                    warning.As(page.UnreachedWarning).Grow()),
                Row({.spacing = theme::SmallGap}, expand, name.Grow(), IconButton("trash", page.RemoveEventButton)));
}

// A column that begins with a heading and a line of help.
View Section(std::string heading, std::string help, float spacing) {
  // The heading row is child 0 of the column, so code that orders rows by child index has to count
  // it.
  return Column({.spacing = spacing}, Row({.padding = {theme::SmallGap, 0, 0, theme::SmallGap}},
                                          Label(std::move(heading), theme::Caption.Colored(theme::Tea).OneLine()),
                                          Label(std::move(help), theme::Small.OneLine()).Grow()));
}

View AddButton(std::string caption, Ref<Button>& button) {
  return TextButton(std::move(caption), button, {.icon = "plus", .height = theme::TouchSize});
}

View DragPanel(Ref<TalkDrag>& drag) {
  const View panel = Column({}).Backed("fill_large", theme::Gold).FitHeight().DockTop().Hidden();
  // TalkDrag puts this node's position at the pointer's height, so a central pivot keeps the line
  // centred on the pointer.
  panel.GetNode().SetPivot(ToPoint(Align::Center));
  panel.GetNode().SetSizeDelta({-PagePadding.Total().x, 0});
  // Otherwise the panel itself would be what the pointer hits, and TalkDrag::Drop would not find
  // the row below.
  panel.Component<AlphaGroup>().catchesPointer = false;
  panel.Component<Canvas>().SetSortOrder(1);  // Over the other pages, and free of this one's mask.
  return panel.As(drag);
}

}  // namespace

View CustomEventEditorEventPageUI::MakeView(Ref<CustomEventEditorEventPageUI>& field, View patterns) {
  const View view = Card({.padding = PagePadding}).Named("EventPage").As(field);
  CustomEventEditorEventPageUI& page = *field;
  view.Component<Mask>().skipsUnseen = true;  // A full level has thousands of pictures and texts.
  patterns.Holding(TalkRow::MakeView(TalkLine::Narrator, page.NarrationTalkItemTemplate),
                   TalkRow::MakeView(TalkLine::Relative, page.EnemyTalkItemTemplate),
                   TalkRow::MakeView(TalkLine::Player, page.SelfTalkItemTemplate),
                   ChoiceRow::MakeView(page.AskItemTemplate));
  // Needs the AskItemTemplate that the call above sets. As one more argument up there it could be
  // evaluated too early, since C++ leaves the order of arguments open.
  patterns.Holding(ChangeRow::MakeView(page.AskItemTemplate->ChangeTemplate));

  return view.Holding(
      PageHead(page), Label("", theme::Note.Literal()).As(page.BriefMsgText),
      Section("对话", "点气泡改字，按住左边的把手拖动排序", 0).As(page.ShowTalkContent),
      Row({.spacing = theme::SmallGap}, AddButton("亲戚说", page.AddEnemyButton).Grow(),
          AddButton("旁白", page.AddNarrationButton).Grow(), AddButton("我说", page.AddSelfButton).Grow())
          .As(page.ActionPanel),
      Section("选项", "至少两个才由玩家来选；不链接就到此结束", theme::SmallGap).As(page.ShowAskContent),
      AddButton("添加选项", page.AddAskButton), DragPanel(page.DragShowPanel));
}
