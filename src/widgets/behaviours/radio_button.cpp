/*
 * Implements two kinds of radio group and button on shared templates: a click asks the group to
 * select, the group raises OnSelect, and each button then sets its own mark. One group keeps a
 * member list, the other only drops a destroyed button from the selection.
 */
#include "widgets/behaviours/radio_button.h"

#include <algorithm>

namespace Corvane::SingleComponent {

void MemberRadioGroup::AddRadioButton(RadioButton& button) {
  if (!IsMember(&button)) radioButtons_.emplace_back(button);
}

void MemberRadioGroup::RemoveRadioButton(RadioButton& button) {
  std::erase(radioButtons_, engine::Ref(button));
  // Clears the selection without raising OnSelect, so the remaining buttons are not told.
  Forget(button);
}

void MemberRadioGroup::Select(RadioButton* button) {
  if (!button || IsMember(button)) BasicRadioGroup::Select(button);
}

bool MemberRadioGroup::IsMember(RadioButton* button) const {
  return std::ranges::find(radioButtons_, engine::Ref(button)) != radioButtons_.end();
}

void RadioButton::ShowMark(bool selected) {
  if (SelectStateObj) SelectStateObj->SetActive(selected);
}

void RadioButton::OnCreate() {
  // Must come first, since it finds the Group used below.
  BasicRadioButton::OnCreate();
  if (Group) Group->AddRadioButton(*this);
}

void RadioButton::OnDestroy() {
  if (Group) Group->RemoveRadioButton(*this);
}

}  // namespace Corvane::SingleComponent

void OpenRadioGroup::RadioButtonRemove(RadioButton& button) { Forget(button); }

void RadioButton::ShowMark(bool selected) {
  if (SelectStateImage) SelectStateImage->SetEnabled(selected);
}

void RadioButton::OnDestroy() {
  if (Group) Group->RadioButtonRemove(*this);
}
