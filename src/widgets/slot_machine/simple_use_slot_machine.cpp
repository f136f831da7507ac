/*
 * Shows the machine in use, from building the data to reading the result. LoadData fills every
 * place of the grid with an element labelled by its column and row, and hands the grid to the
 * machine found at creation. When the machine reports a result, LogResult writes the middle row,
 * the middle column and then each visible row to the log.
 */
#include "widgets/slot_machine/simple_use_slot_machine.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Corvane::SlotMachine {
namespace {

using engine::LogInfo;

ValuePtr PlaceLabel(int column, int row, std::string_view suffix = {}) {
  return std::make_shared<OtherElementValueComponent::MsgSlotMachineElementValue>(
      fmt::format("列{}行{}{}", column, row, suffix));
}

void LogPlaces(const ElementLine& elements) {
  std::string line;
  for (const ElementPtr& element : elements) {
    // Nulls are skipped without a gap, so a position in the line need not match the reel.
    if (element) line += fmt::format("[{},{}] ", element->Column_I, element->Row_I);
  }
  LogInfo("{}", line);
}

void LogResult(const ElementLine& middleRow, const ElementLine& middleColumn, const ElementGrid& shown) {
  LogInfo("当前行:");
  LogPlaces(middleRow);
  LogInfo("当前列");
  LogPlaces(middleColumn);
  LogInfo("所有行:");
  for (std::size_t row = 0; row < middleColumn.size(); ++row) {
    ElementLine across;
    // The grid is stored by reel, so a row is gathered from one entry of each. Rows run from the
    // bottom up, and at() throws if a reel has fewer entries than the middle column.
    for (const ElementLine& reel : shown) across.push_back(reel.at(row));
    LogPlaces(across);
  }
}

}  // namespace

void SimpleUseSlotMachine::LoadData(int column, int row, int showRow, bool randomElement, bool randomAllElement) {
  auto data = std::make_shared<SlotMachineDataStruct<>>(row, column, showRow);
  for (int c = 0; c < column; ++c) {
    for (int r = 0; r < row; ++r) {
      const auto element = std::make_shared<SlotMachineDataStruct<>::Element>();
      element->Row_I = r;
      element->Column_I = c;
      // The text is fixed here: shuffling changes Row_I and Column_I but not the label, which goes
      // on naming the first place.
      element->OtherValues.push_back(PlaceLabel(c, r));
      data->AddElement(element);
    }
  }
  UISlotMachine->Load(randomElement, randomAllElement, std::move(data));
}

void SimpleUseSlotMachine::ChangeElementMsg(int column, int row, std::string_view msg) {
  if (const ElementPtr element = UISlotMachine->GetTargetElement(column, row)) {
    // The new label has the same key as the old and so replaces it, and the change redraws a view
    // bound to the element. Messages do not pile up.
    element->ChangeValue({PlaceLabel(column, row, fmt::format("\r\n{}", msg))});
  }
}

void SimpleUseSlotMachine::OnCreate() {
  UISlotMachine = GetNode().Get<SlotMachine::UISlotMachine>();
  UISlotMachine->OnResult.Subscribe(*this, &LogResult);
}

}  // namespace Corvane::SlotMachine
