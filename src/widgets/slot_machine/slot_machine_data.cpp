/*
 * Keeps the elements of the grid in a flat list, where each carries its own row and column. A
 * lookup is therefore a linear search, and shuffling means rewriting those numbers. Null never
 * enters the list, as AddElement refuses it, so the other methods use the entries unchecked. Only
 * ChangeValue raises an event; moving, adding or removing elements tells no view.
 */
#include "widgets/slot_machine/slot_machine_data.h"

#include <algorithm>
#include <iterator>

#include "framework/tools/list_tools.h"

namespace Corvane::SlotMachine {

void SlotMachineDataStruct<>::Element::ChangeValue(std::vector<ValuePtr> changeValues) {
  for (ValuePtr& value : changeValues) {
    if (!value) continue;
    // With Box and Msg present, a new Box leaves Msg, Box. Of two new values with one key, the
    // later replaces the earlier.
    if (const ValuePtr old = FindValue(value->Key())) OtherValues.erase(std::ranges::find(OtherValues, old));
    OtherValues.push_back(std::move(value));
  }
  // Raised once after all the values are in, and also when the list was empty or held only nulls.
  OnValueChanged(*this);
}

ValuePtr SlotMachineDataStruct<>::Element::FindValue(std::string_view key) const {
  const auto found =
      std::ranges::find_if(OtherValues, [key](const ValuePtr& value) { return value && value->Key() == key; });
  return found == OtherValues.end() ? nullptr : *found;
}

ElementPtr SlotMachineDataStruct<>::Find(int column, int row) const {
  const auto found = std::ranges::find_if(
      elements_, [=](const ElementPtr& element) { return element->Column_I == column && element->Row_I == row; });
  return found == elements_.end() ? nullptr : *found;
}

void SlotMachineDataStruct<>::Normalization() {
  // Rows and reels count from 0: with Row at 5, an element in row 4 stays and one in row 5 goes.
  std::erase_if(elements_,
                [this](const ElementPtr& element) { return element->Row_I >= Row || element->Column_I >= Column; });
}

void SlotMachineDataStruct<>::RandomElement(bool randomAll) {
  if (randomAll) return ShuffleAll();
  for (int column = 0; column < Column; ++column) ShuffleReel(column);
}

bool SlotMachineDataStruct<>::AddElement(const ElementPtr& element) {
  if (!element || std::ranges::find(elements_, element) != elements_.end()) return false;
  elements_.push_back(element);
  return true;
}

bool SlotMachineDataStruct<>::RemoveElement(const ElementPtr& element) {
  const auto found = std::ranges::find(elements_, element);
  if (found == elements_.end()) return false;
  elements_.erase(found);
  return true;
}

void SlotMachineDataStruct<>::ShuffleAll() {
  Tools::ListTools::Random(elements_);
  auto next = elements_.begin();
  for (int column = 0; column < Column; ++column) {
    // Fills reel after reel from row 0, so any gaps end up last: 4 elements on 2 reels of 3 rows
    // give rows 0 to 2 on the first and row 0 on the second.
    for (int row = 0; row < Row && next != elements_.end(); ++row, ++next) {
      (*next)->Row_I = row;
      (*next)->Column_I = column;
    }
  }
}

void SlotMachineDataStruct<>::ShuffleReel(int column) {
  ElementLine reel;
  std::ranges::copy_if(elements_, std::back_inserter(reel),
                       [column](const ElementPtr& element) { return element->Column_I == column; });
  // Shuffles a copy of the pointers, so the order of elements_ stays. Numbering afresh closes
  // gaps: rows 0, 2 and 4 become 0, 1 and 2.
  Tools::ListTools::Random(reel);
  int row = 0;
  for (const ElementPtr& element : reel) element->Row_I = row++;
}

}  // namespace Corvane::SlotMachine
