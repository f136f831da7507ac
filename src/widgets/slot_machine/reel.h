#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/pools/general_pool.h"
#include "widgets/slot_machine/cell_view.h"

namespace Corvane::SlotMachine {

// One reel: an endless strip of cells that runs down behind a window. Row r lies r cells above the strip's origin and
// again every RoundUIHeight; pooled views cover the window and at most one turn of the strip below it.
class UISlotMachineRound_Column : public engine::Component {
 public:
  using CellEvent = engine::Event<UISlotMachineRound_Column&, UISlotMachineRound_Element&, const engine::PointerEvent&>;
  CellEvent OnMouseEnter, OnMouseExit, OnMouseClick;

  engine::Ref<engine::Node> RoundRect;  // The strip. The template masks it to the window.
  float MaxSpeed = 2000;                // Units a second.
  float SlowSpeedRateOfMax = 0.1F;

  // Ends in the idle spin. Raises unless there are rows and they have a height.
  void Load(int columnIndex, int elementUIWidth, int elementUIHeight, DataPtr slotMachineData,
            UISlotMachineRound_Element& roundElementTemplate);

  // Each of the three ends the movement before it.
  void Init();        // Spins slowly.
  void BeginRound();  // Spins at full speed.
  // Brakes for four to five turns and comes to rest with that row on the centre line. Raises for no such row.
  void RoundToTarget(int rowIndex);

  const DataPtr& SlotMachineData() const { return data_; }
  int RowCount() const { return rowCount_; }
  int ColumnIndex() const { return columnIndex_; }
  int ElementUIHeight() const { return cellHeight_; }
  std::int64_t ColumnUIHeight() const { return windowHeight_; }
  std::int64_t RoundUIHeight() const { return std::int64_t{rowCount_} * cellHeight_; }
  float SpeedOffset() const { return speedOffset_; }  // Drawn at Load, so that no two reels run in step.
  float CurrentMoveSpeed() const { return speed_; }
  bool RoundToing() const { return stopping_; }
  std::optional<int> TargetRow() const { return targetRow_; }  // None unless the reel is at rest.

  // What the window shows at rest, from the bottom up; only nulls while the reel moves.
  ElementLine VisibleElements() const;

 private:
  using View = engine::Ref<UISlotMachineRound_Element>;

  // Late, so that the window is filled for where this frame's movement has left the strip.
  void OnLateFrame() override;
  void MakePool(View cellTemplate, engine::Vec2 cellSize);
  void FillWindow();
  std::int64_t FirstTurnBelow(std::int64_t height) const;
  View TakeView(int row, std::vector<View>& lastFrame);

  void Move(engine::Job movement);
  engine::Job RoundTask(bool slow);
  engine::Job RoundToTask(int rowIndex);
  engine::Job Brake(double target);
  std::int64_t StopOffset(int rowIndex) const;
  float Offset() const { return RoundRect->AnchoredPosition().y; }
  std::int64_t WholeOffset() const { return engine::TruncateToInt(Offset()); }
  void SetOffset(double offset) { RoundRect->SetAnchoredPosition({0, offset}); }

  DataPtr data_;
  int rowCount_ = 0;
  int columnIndex_ = 0;
  int cellHeight_ = 0;
  std::int64_t windowHeight_ = 0;

  float speedOffset_ = 0;
  float speed_ = 0;
  bool stopping_ = false;
  double stopPosition_ = 0;  // The offset during a stop, finer than the strip keeps it.
  std::optional<int> targetRow_;

  GeneralPool<View> pool_;
  std::vector<View> views_;  // On the strip now, from the bottom up.
};

}  // namespace Corvane::SlotMachine
