/*
 * Moves a strip of cells down behind a window and keeps just enough pooled views on it. A single
 * job at a time drives the strip: an endless spin, or a stop that brakes evenly and then eases
 * onto its row. The jobs write only the offset and speed; once a frame, OnLateFrame folds a large
 * offset back and lays out the views for it. Load must come first, as the rest works from its row
 * count and cell height. The offset falls as the reel turns, so "ahead" means a smaller number.
 */
#include "widgets/slot_machine/reel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/diagnostics/argument_null_exception.h"

namespace Corvane::SlotMachine {
namespace {

using namespace engine;

// With a MaxSpeed of 2000 a reel's full speed lies between about 1333 and 2667.
constexpr float SpeedSpread = 1.0F / 3;    // Of MaxSpeed, either way.
// Counted in frames, not seconds: about 35 frames halve the gap to the target speed at any frame
// rate.
constexpr float SpeedUpPerFrame = 0.02F;   // Of what is missing.
constexpr float LeastBrakingSpeed = 0.5F;  // Of MaxSpeed.
constexpr int BrakingTurns = 4;
constexpr float SettlePerFrame = 0.05F;
constexpr double SnapDistance = 3;
constexpr float FarthestOffset = -2147483;  // Beyond it a float grows too coarse to place the cells.

}  // namespace

void UISlotMachineRound_Column::Load(int columnIndex, int elementUIWidth, int elementUIHeight, DataPtr slotMachineData,
                                     UISlotMachineRound_Element& roundElementTemplate) {
  ExceptionCheck::ArgumentNullException::CheckNull(slotMachineData);
  // Checked before anything is stored, so a refused Load leaves the reel as it was. Both numbers
  // go into RoundUIHeight, by which later code divides.
  if (slotMachineData->Row <= 0 || elementUIHeight <= 0) throw std::invalid_argument("a reel needs rows with a height");
  data_ = std::move(slotMachineData);
  columnIndex_ = columnIndex;
  cellHeight_ = elementUIHeight;
  rowCount_ = data_->Row;
  windowHeight_ = std::int64_t{data_->ShowRow} * cellHeight_;
  GetNode().SetSize({elementUIWidth, windowHeight_});

  for (const View& view : std::exchange(views_, {})) view->GetNode().Destroy();
  MakePool(roundElementTemplate, {elementUIWidth, elementUIHeight});
  // Has to be drawn before Init, whose spin works out its target speed from it.
  speedOffset_ = Random::Shared().Float(-MaxSpeed * SpeedSpread, MaxSpeed * SpeedSpread);
  Init();
}

void UISlotMachineRound_Column::Init() { Move(RoundTask(true)); }

void UISlotMachineRound_Column::BeginRound() { Move(RoundTask(false)); }

void UISlotMachineRound_Column::RoundToTarget(int rowIndex) {
  // Before Load rowCount_ is 0, so every row is refused here.
  if (rowIndex < 0 || rowIndex >= rowCount_) throw std::out_of_range("the reel has no such row");
  Move(RoundToTask(rowIndex));
}

ElementLine UISlotMachineRound_Column::VisibleElements() const {
  ElementLine shown(data_ ? std::max(data_->ShowRow, 0) : 0);
  if (!targetRow_) return shown;
  // Starts half a window below the target and wraps round: with 5 rows, 3 of them shown and target
  // 0, it begins at -1, which becomes 4, and gives rows 4, 0 and 1.
  int row = (*targetRow_ - data_->ShowRow / 2) % rowCount_;
  if (row < 0) row += rowCount_;
  for (ElementPtr& element : shown) {
    element = data_->Find(columnIndex_, row);
    row = (row + 1) % rowCount_;
  }
  return shown;
}

void UISlotMachineRound_Column::OnLateFrame() {
  if (!data_) return;
  // Whole turns change nothing that is seen. A stop keeps its own position, so it is not disturbed.
  if (!stopping_ && Offset() < FarthestOffset) SetOffset(std::fmod(double{Offset()}, RoundUIHeight()));
  FillWindow();
}

void UISlotMachineRound_Column::MakePool(View cellTemplate, Vec2 cellSize) {
  const auto create = [this, cellTemplate, cellSize] {
    const View view = Instantiate(*cellTemplate, &*RoundRect);
    view->GetNode().tag = DefaultTag;
    view->GetNode().SetSize(cellSize);
    view->GetNode().SetActive(false);
    return view;
  };
  const auto take = [this](View view) {
    view->GetNode().SetActive(true);
    const auto relay = [this](auto& from, CellEvent& to) {
      from.Subscribe(
          *this, [this, &to](UISlotMachineRound_Element& cell, const PointerEvent& data) { to(*this, cell, data); });
    };
    relay(view->OnMouseEnter, OnMouseEnter);
    relay(view->OnMouseExit, OnMouseExit);
    relay(view->OnMouseClick, OnMouseClick);
    return view;
  };
  const auto putBack = [this](View view) {
    view->GetNode().SetActive(false);
    // Undoes the subscriptions made in `take`; otherwise a view used twice would report each click
    // twice.
    for (auto* event : {&view->OnMouseEnter, &view->OnMouseExit, &view->OnMouseClick}) event->UnsubscribeAll(*this);
    return view;
  };
  pool_ = GeneralPool<View>(create, take, putBack);
}

void UISlotMachineRound_Column::FillWindow() {
  // The window in the strip's own coordinates. With a window of 300 and an offset of -250 it spans
  // 100 to 400.
  const std::int64_t bottom = -(windowHeight_ / 2) - WholeOffset();
  const std::int64_t top = bottom + windowHeight_;
  std::vector<View> lastFrame = std::exchange(views_, {});

  int row = 0;
  for (std::int64_t center = FirstTurnBelow(bottom); center - cellHeight_ / 2 < top; center += cellHeight_) {
    views_.push_back(TakeView(row, lastFrame));
    views_.back()->GetNode().SetAnchoredPosition({0, center});
    row = (row + 1) % rowCount_;
  }
  // Returned only after the loop, because until then a later row may still claim one of them.
  for (const View& view : lastFrame) pool_.Set(view);
}

// Where on the strip row 0 is centred, in the turn that begins at or below `height`.
std::int64_t UISlotMachineRound_Column::FirstTurnBelow(std::int64_t height) const {
  // Row 0 reaches half a cell below its centre, hence the shift. With cells of 100 and a turn of
  // 500, height 1250 gives 1000. Division rounds towards zero, so below zero one more turn comes
  // off: -450 gives -500.
  const std::int64_t turn = RoundUIHeight();
  const std::int64_t aboveFirstCell = height + cellHeight_ / 2;
  if (aboveFirstCell < 0) return (aboveFirstCell / turn - 1) * turn;
  return aboveFirstCell > turn ? aboveFirstCell / turn * turn : 0;
}

// A view that showed the row a frame ago is not bound again, so its add-ons are left in peace.
UISlotMachineRound_Column::View UISlotMachineRound_Column::TakeView(int row, std::vector<View>& lastFrame) {
  const auto kept = std::ranges::find(lastFrame, row, [](const View& view) { return view->RowIndex(); });
  if (kept != lastFrame.end()) {
    const View view = *kept;
    // Taken out of the list, so that a row which appears twice in a tall window gets two views.
    lastFrame.erase(kept);
    return view;
  }
  const View view = pool_.Get();
  view->Load(columnIndex_, row, data_->Find(columnIndex_, row));
  // A place without an element keeps its hidden view in the list, so the rows above it stay where
  // they belong.
  if (!view->Element()) view->GetNode().SetActive(false);
  return view;
}

void UISlotMachineRound_Column::Move(Job movement) {
  // A stop that is cut short never reaches its own reset. This comes before the new job, which may
  // set the flag again.
  stopping_ = false;
  StartJob("Move", std::move(movement));
}

Job UISlotMachineRound_Column::RoundTask(bool slow) {
  targetRow_.reset();
  SetOffset(0);
  // speed_ is not reset, so a new spin speeds up or slows down from whatever the last movement
  // left.
  const float targetSpeed = (MaxSpeed + speedOffset_) * (slow ? SlowSpeedRateOfMax : 1);
  while (true) {
    co_await NextFrame();
    speed_ = Lerp(speed_, targetSpeed, SpeedUpPerFrame);
    SetOffset(Offset() - speed_ * Time::Delta());
  }
}

Job UISlotMachineRound_Column::RoundToTask(int rowIndex) {
  targetRow_.reset();
  stopping_ = true;
  // A stop from the slow spin would otherwise crawl through its turns: at a MaxSpeed of 2000, a
  // speed of 200 is raised to 1000.
  speed_ = std::max(speed_, MaxSpeed * LeastBrakingSpeed);
  const auto target = static_cast<double>(StopOffset(rowIndex));
  stopPosition_ = static_cast<double>(WholeOffset());
  co_await Brake(target);

  while (true) {
    // Closes a twentieth of the gap each frame and would never quite arrive, hence the snap: a gap
    // of 50 takes about 55 frames to fall below 3.
    stopPosition_ = Lerp(stopPosition_, target, SettlePerFrame);
    if (std::abs(stopPosition_ - target) < SnapDistance) break;
    SetOffset(stopPosition_);
    co_await NextFrame();
  }
  SetOffset(target);
  // Set only once the strip is exactly on the row, since VisibleElements takes a target row to
  // mean rest.
  targetRow_ = rowIndex;
  stopping_ = false;
}

// Slows evenly, so as to stand still at `target`.
Job UISlotMachineRound_Column::Brake(double target) {
  // From v² = 2ad: at speed 1000 with 2000 to go it is 250, which takes 4 seconds.
  const auto deceleration = static_cast<float>(double{speed_} * speed_ / (2 * (stopPosition_ - target)));
  float secondsLeft = deceleration > 0 ? speed_ / deceleration : 0;
  bool nearlyThere = false;
  do {
    stopPosition_ -= speed_ * Time::Delta();
    speed_ -= deceleration * Time::Delta();
    secondsLeft -= Time::Delta();
    SetOffset(stopPosition_);
    // Frame steps only approximate the even slowing, so it hands over to the settling early: for
    // cells of 100, within 50 units or below 50 units a second.
    nearlyThere = std::abs(stopPosition_ - target) < cellHeight_ / 2.0 || std::abs(double{speed_}) < cellHeight_ / 2;
    co_await NextFrame();
  } while (secondsLeft > 0 && !nearlyThere);
}

// The first offset, BrakingTurns or more ahead, at which the row is on the centre line.
std::int64_t UISlotMachineRound_Column::StopOffset(int rowIndex) const {
  const std::int64_t turn = RoundUIHeight();
  // How far the strip must still run down to the row, within one turn. With cells of 100, 5 rows
  // and offset -130, row 3 is 170 ahead, so the stop is at -130 - 170 - 2000 = -2300. Row 0 gives
  // -130, which the next line turns into 370.
  const std::int64_t toRow = (std::int64_t{rowIndex} * cellHeight_ + WholeOffset()) % turn;
  return WholeOffset() - (toRow + turn) % turn - BrakingTurns * turn;
}

}  // namespace Corvane::SlotMachine
