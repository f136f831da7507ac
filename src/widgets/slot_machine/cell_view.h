#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "widgets/slot_machine/slot_machine_data.h"

namespace Corvane::SlotMachine {

// A cell on a reel's strip, bound to one element after another as the reel turns. The add-ons on its node draw it.
class UISlotMachineRound_Element : public engine::Component {
 public:
  // Another element was bound, or the bound one changed its values.
  engine::Event<UISlotMachineRound_Element&> OnLoad;
  engine::Event<UISlotMachineRound_Element&, const engine::PointerEvent&> OnMouseEnter, OnMouseExit, OnMouseClick;

  void Load(int columnIndex, int rowIndex, ElementPtr element);

  engine::Node& SelfRect() const { return GetNode(); }
  const ElementPtr& Element() const { return element_; }  // May be null.
  int ColumnIndex() const { return columnIndex_; }
  int RowIndex() const { return rowIndex_; }

 private:
  void OnCreate() override;
  void Refresh() { OnLoad(*this); }

  ElementPtr element_;
  int columnIndex_ = 0;
  int rowIndex_ = 0;
};

}  // namespace Corvane::SlotMachine
