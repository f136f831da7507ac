#pragma once

#include <string_view>

#include "widgets/slot_machine/ui_slot_machine.h"

namespace Corvane::SlotMachine {

// An example of use: fills the machine on its node with cells that name their own place, and logs each result.
class SimpleUseSlotMachine : public engine::Component {
 public:
  engine::Ref<SlotMachine::UISlotMachine> UISlotMachine;

  void LoadData(int column, int row, int showRow, bool randomElement, bool randomAllElement);
  void StartRound() { UISlotMachine->StartRound(); }
  // Writes `msg` under the name of that cell, if there is one.
  void ChangeElementMsg(int column, int row, std::string_view msg);

 private:
  void OnCreate() override;
};

}  // namespace Corvane::SlotMachine
