/*
 * Binds a cell view to one element at a time and passes on its changes and the pointer's. Load
 * moves the subscription from the old element to the new, then raises OnLoad, as does each later
 * change of that element.
 */
#include "widgets/slot_machine/cell_view.h"

#include <utility>

#include "framework/scene/scene_object_tools.h"

namespace Corvane::SlotMachine {

using namespace engine;

void UISlotMachineRound_Element::Load(int columnIndex, int rowIndex, ElementPtr element) {
  columnIndex_ = columnIndex;
  rowIndex_ = rowIndex;
  // Must come before element_ is replaced, or changes of the old element would go on redrawing
  // this view.
  if (element_) element_->OnValueChanged.Unsubscribe(*this, &UISlotMachineRound_Element::Refresh);
  element_ = std::move(element);
  if (element_) element_->OnValueChanged.Subscribe(*this, &UISlotMachineRound_Element::Refresh);
  // Runs for a null element too, so that listeners can clear themselves; the indices are already
  // set for them to read.
  Refresh();
}

void UISlotMachineRound_Element::OnCreate() {
  const auto relay = [this](PointerEvent::Kind kind, auto& event) {
    Tools::SceneObjectTools::SetEventTrigger(GetNode(), kind, *this,
                                             [this, &event](const PointerEvent& data) { event(*this, data); });
  };
  relay(PointerEvent::Kind::Enter, OnMouseEnter);
  relay(PointerEvent::Kind::Exit, OnMouseExit);
  relay(PointerEvent::Kind::Click, OnMouseClick);
}

}  // namespace Corvane::SlotMachine
