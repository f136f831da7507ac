#pragma once

#include <vector>

#include "widgets/slot_machine/reel.h"

namespace Corvane::SlotMachine {

// A row of reels. A round spins them all, stops them one after another on rows drawn at random, and reports what the
// windows show. The scene supplies the look: a layout for the reels, and templates for a reel and for a cell.
class UISlotMachine : public engine::Component {
 public:
  engine::Event<const ElementPtr&, const engine::PointerEvent&> OnMouseEnter, OnMouseExit, OnMouseClick;
  // The middle row, the middle column and all that is shown, once for each round that runs to its end.
  engine::Event<const ElementLine&, const ElementLine&, const ElementGrid&> OnResult;

  engine::Ref<engine::Node> ShowContent;      // Holds the reels.
  engine::Ref<engine::Node> SelectImageRect;  // A highlight over the centre row; optional.
  engine::Ref<UISlotMachineRound_Column> RoundColumnTemplate;
  engine::Ref<UISlotMachineRound_Element> RoundElementTemplate;
  // Children of ShowContent that outlast a Load, as do the three above and those tagged "DontClear".
  std::vector<engine::Ref<engine::Node>> DontClearObjs;
  int ElementUIHeight = 100;
  int ElementUIWidth = 100;

  // Builds new reels, shuffling the data first if asked. A round that is under way ends without a result.
  void Load(bool randomElement, bool randomAllElement, DataPtr slotMachineDataStruct);
  // So does it here.
  void StartRound();

  const DataPtr& CurrentData() const { return data_; }
  const std::vector<engine::Ref<UISlotMachineRound_Column>>& CurrentRoundColumns() const { return reels_; }

  // A reel that is still moving contributes nulls.
  ElementLine GetMiddleRowElement() const;
  ElementLine GetMiddleColumnElement() const;  // Of two middle reels, the right one.
  ElementGrid GetShowElement() const;
  ElementPtr GetTargetElement(int column, int row) const { return data_ ? data_->Find(column, row) : nullptr; }

 private:
  bool OutlastsLoad(engine::Node& child) const;
  void AddReel(int column);
  engine::Job StartRoundTask();

  DataPtr data_;
  std::vector<engine::Ref<UISlotMachineRound_Column>> reels_;
};

}  // namespace Corvane::SlotMachine
