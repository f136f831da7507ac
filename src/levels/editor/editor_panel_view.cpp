/*
 * Builds the editor panel, hidden at first: a scrolling column above a bar with the event count
 * and the add button. The column starts with the level's settings and the first steps, and AddPage
 * later puts the event pages into it. A hidden node beside it holds the page that AddPage copies.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "levels/editor/editor_panel.h"

using namespace engine;
using namespace kit;

namespace {

View Setting(std::string name, View control) {
  // One fixed width for all names, so that the controls beside them line up.
  constexpr float NameWidth = 132;
  return Row({}, Label(std::move(name), theme::Body.Bold().Colored(theme::Tea)).Width(NameWidth), control.Grow());
}

View LevelSettings(CustomEventEditorPanelUI& editor) {
  constexpr int LongestName = 20;
  const View card = Card(Setting("关卡名称", TextField("给关卡起个名字", editor.CustomEventNameInputField)),
                         Setting("对面坐着", DropdownBox(editor.CustomRelativeIdentitiesDropdown)));
  // The card is built before this, because TextField is what fills the input field.
  editor.CustomEventNameInputField->SetCharacterLimit(LongestName);
  return card;
}

// Becomes EmptyHelp, which ShowOutline shows only while the level has no pages.
View FirstSteps() {
  return Column(
      {.padding = theme::DialogPadding}, Icon("pencil", theme::Gold, theme::BarHeight),
      Label("关卡由一个个事件串起来", theme::Heading.Centered()),
      Label("① 点下面的「添加事件」，写几句对话\n② 加上选项，让玩家来回答\n③ 把选项链接到别的事件，剧情就有了分支",
            theme::Note.Varied(&TextStyle::lineSpacing, 1.3F))
          .FitSize());
}

}  // namespace

View CustomEventEditorPanelUI::MakeView(Ref<CustomEventEditorPanelUI>& field) {
  const View view = Paper().Named("Editor").Hidden().As(field);
  CustomEventEditorPanelUI& editor = *field;
  // Keeps the pattern page out of sight and out of the scrolling column. It is also handed to the
  // page's own MakeView.
  const View patterns = View().Named("Patterns").Hidden();
  patterns.Holding(CustomEventEditorEventPageUI::MakeView(editor.CustomEventEditorEventPageTemplate, patterns));

  const View content =
      Column({.padding = {theme::Gap + 4, theme::Gap}}, LevelSettings(editor), FirstSteps().As(editor.EmptyHelp))
          .As(editor.EditorCustomEventContent);
  // The count is blank until the first ShowOutline writes it.
  const View foot = BottomBar().Holding(
      Label("", theme::Body.Bold().Colored(theme::Tea)).As(editor.EventCountText).Grow(),
      TextButton("添加事件", editor.EditorCustomEvent_AddEventButton, {.look = theme::RedButton, .icon = "plus"}));
  // The scroller takes the height that the foot leaves, so the add button stays in view however
  // long the level gets.
  return view.Holding(Column({.spacing = 0}, Scroller(content).As(editor.Scroll).GrowDown(), foot).Stretch(), patterns);
}
