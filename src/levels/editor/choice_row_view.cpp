/*
 * Builds the view of one choice: the title with its remove button, the talent and the link side by
 * side, and below them the column for property changes. The ChoiceRow's control fields are filled
 * while the view is put together, so they can be used only afterwards.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "levels/editor/choice_row.h"

using namespace engine;
using namespace kit;

namespace {

View FieldName(std::string name) {
  return Row({.padding = {theme::SmallGap, 0}}, Label(std::move(name), theme::Small));
}

View NamedDropdown(std::string name, View dropdown) {
  // Half the usual gap, so that a name sits closer to its own drop-down than to its neighbours.
  return Column({.spacing = theme::SmallGap / 2}, FieldName(std::move(name)), dropdown);
}

}  // namespace

View ChoiceRow::MakeView(Ref<ChoiceRow>& field) {
  constexpr float Wash = 0.55F;
  const View view = Column({.padding = theme::Gap, .spacing = theme::SmallGap})
                        .Named("ChoiceRow")
                        .Backed("fill_large", theme::Tan.WithAlpha(Wash))
                        .As(field);
  ChoiceRow& row = *field;
  // The link's drop-down fills two fields, LinkDropdown and the LinkPicker in Link. ChangeContent
  // holds the heading and the add button too; AddChange puts its rows into the same column.
  view.Holding(Row({.spacing = theme::SmallGap}, AskItemUI::MakeView().As(row.Item).Grow(),
                   BareIconButton("trash", row.RemoveButton, theme::FaintInk)),
               Row({.spacing = theme::SmallGap}, NamedDropdown("需要天赋", DropdownBox(row.TalentDropdown)).Grow(2),
                   NamedDropdown("链接事件（选了之后去哪）", DropdownBox(row.LinkDropdown).As(row.Link)).Grow(3)),
               Column({.spacing = theme::SmallGap},
                      Row({}, FieldName("选了之后的属性变化").Grow(),
                          TextButton("属性", row.AddChangeButton, {.icon = "plus", .height = theme::TouchSize})))
                   .As(row.ChangeContent));
  // Has to follow Holding, whose arguments fill row.Item.
  row.Item->SetClicksAloud();
  return view;
}
