/*
 * Lays out one change as a single row and fills the ChangeRow's control fields.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "levels/editor/change_row.h"

using namespace engine;
using namespace kit;

View ChangeRow::MakeView(Ref<ChangeRow>& field) {
  // Room for "-2147483648", the longest 32-bit number: ten digits and the sign.
  constexpr int LongestNumber = 11;
  const View view = Row({.spacing = theme::SmallGap}).Named("ChangeRow").As(field);
  ChangeRow& row = *field;
  view.Holding(DropdownBox(row.PropertyDropdown).Grow(2), DropdownBox(row.OperatorDropdown).Grow(),
               TextField("数值", row.ValueField).Grow(1.5F),
               BareIconButton("close", row.RemoveButton, theme::FaintInk));
  row.ValueField->SetCharacterLimit(LongestNumber);
  return view;
}
