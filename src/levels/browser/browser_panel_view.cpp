/*
 * Builds the level browser's node tree and hands its controls to the panel through the Refs that
 * each builder is given. MakeView creates the root first, because the tab strip, the note and the
 * pager all write into fields of the panel that sits on it. The strip, the scrolling rows and the
 * pager form one column, and the level editor lies in the same layers as that column. DressTab
 * restyles a tab that is already built.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "levels/browser/browser_panel.h"
#include "levels/editor/editor_panel.h"

using namespace engine;
using namespace kit;

namespace {

// Both sizes are 160 wide, so a change of tab moves no neighbour sideways. Only the height goes
// from 60 to 80, and the strip's bottom alignment lets the extra 20 show at the top.
constexpr Vec2 TabSize{160, 60};
constexpr Vec2 CurrentTabSize{160, 80};

View Tab(std::string caption, Ref<Button>& button) {
  const View face = Layers(Label(std::move(caption), theme::Note.Bold().Centered().OneLine()).Stretch());
  return Pressable(face.Backed("tab_off").Size(TabSize), button);
}

// The tabs stand on a red line, which the current one seems to grow out of.
View TabStrip(CustomEventPanelUI& browser) {
  constexpr float LineWidth = 4;
  const View create =
      TextButton("新建", browser.CreateButton, {.look = theme::GoldButton, .icon = "plus", .height = theme::TouchSize});
  // The strip is taller than a bar by LineWidth and pads itself by the same amount, so the line
  // takes no room from the tabs.
  return Row({.padding = {theme::Margin, 0, theme::Margin, LineWidth}, .spacing = 4, .align = Align::BottomLeft},
             Tab("全部关卡", browser.WebCreateEventButton), Tab("我的关卡", browser.SelfCreateEventButton),
             Tab("我的收藏", browser.SaveEventButton), Spacer(),
             Row({.padding = {0, 0, 0, theme::SmallGap}}, create.Hidden()),
             View().Filled(theme::Red).Height(LineWidth).DockBottom())
      .Height(theme::BarHeight + LineWidth);
}

View NoteInPlaceOfRows(CustomEventPanelUI& browser) {
  return Column({.padding = theme::DialogPadding, .align = Align::Center},
                Label("", theme::Heading.Centered()).As(browser.EmptyHeading),
                Label("", theme::Note.Centered()).As(browser.EmptyHelp))
      .Stretch({0, 0, 0, 2 * theme::BarHeight})
      .As(browser.EmptyNote);
}

View Pager(CustomEventPanelUI& browser) {
  const View pager =
      BottomBar().Holding(TextButton("上一页", browser.LastButton, {.icon = "left"}),
                          Label("", theme::Caption.Colored(theme::Tea)).As(browser.PageText).Grow(),
                          TextButton("下一页", browser.NextButton).Holding(Icon("right", theme::PlainButton.ink)));
  // The Refs are filled only once the pager above is built. Both buttons stay off until a tab's
  // ShowPage knows which ways can be turned.
  browser.LastButton->SetInteractable(false);
  browser.NextButton->SetInteractable(false);
  return pager;
}

}  // namespace

void CustomEventPanelUI::DressTab(const Button& button, bool isCurrent) {
  View(button.GetNode()).Backed(isCurrent ? "tab_on" : "tab_off").Size(isCurrent ? CurrentTabSize : TabSize);
  button.GetNode().GetInChildren<Text>()->SetColor(isCurrent ? theme::Cream : theme::FaintInk);
}

View CustomEventPanelUI::MakeView(Ref<CustomEventPanelUI>& field) {
  const View view = View().Named("LevelBrowser").Stretch().Hidden().As(field);
  // The panel exists only after As has filled the field, so this cannot move above the line before
  // it.
  CustomEventPanelUI& browser = *field;
  const View rows = Scroller(Column({.padding = {theme::Margin, theme::Gap}}).As(browser.ShowContent));
  const View list = Column({.spacing = 0}, TabStrip(browser),
                           rows.As(browser.Scroll).Holding(NoteInPlaceOfRows(browser)).GrowDown(), Pager(browser));
  // The row template hangs beside the page and not in ShowContent, so it is never one of the
  // listed rows.
  return view.Holding(
      Page(Label("", theme::Title.Aligned(Align::Left).OneLine()).As(browser.TitleText), browser.BackButton,
           Layers(list.Stretch(), ::CustomEventEditorPanelUI::MakeView(browser.CustomEventEditorPanelUI)),
           TextButton("保存并上传", browser.CloseButton,
                      {.look = theme::GoldButton, .icon = "upload", .height = theme::TouchSize})),
      CustomEventItemUI::MakeView(browser.CustomEventItemTemplate).Hidden());
}
