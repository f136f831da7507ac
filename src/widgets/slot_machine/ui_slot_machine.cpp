/*
 * Load drops the old reels and builds one for each data column, passing their pointer events on
 * through the widget's own. StartRound runs a job that draws a stop row for each reel, lets them
 * spin, stops them in column order and raises OnResult once none is still on its way to its
 * target. Load and StartRound use the same job name, so a new call to either ends the round before
 * it.
 */
#include "widgets/slot_machine/ui_slot_machine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "framework/diagnostics/argument_null_exception.h"
#include "framework/scene/transform_tools.h"

namespace Corvane::SlotMachine {
namespace {

using namespace engine;

constexpr std::string_view RoundJob = "StartRoundTask";
constexpr std::string_view KeptTag = "DontClear";
constexpr float SpinSeconds = 2;
constexpr float SecondsBetweenStops = 1;
constexpr float SecondsBetweenLooks = 0.5F;

}  // namespace

void UISlotMachine::Load(bool randomElement, bool randomAllElement, DataPtr slotMachineDataStruct) {
  ExceptionCheck::ArgumentNullException::CheckNull(slotMachineDataStruct);
  // The round's job indexes reels_ after its waits, so it has to end before the list is emptied
  // below.
  StopJob(RoundJob);
  data_ = std::move(slotMachineDataStruct);
  data_->Normalization();
  if (randomElement) data_->RandomElement(randomAllElement);

  Tools::TransformTools::ClearAllChild(ShowContent, [this](Node& child) { return !OutlastsLoad(child); });
  reels_.clear();
  const auto rowHeight = static_cast<float>(ElementUIHeight);
  ShowContent->SetSizeDelta({0, static_cast<float>(data_->ShowRow) * rowHeight});
  for (int column = 0; column < data_->Column; ++column) AddReel(column);

  if (SelectImageRect) {
    SelectImageRect->SetSizeDelta({0, rowHeight});
    SelectImageRect->MoveToFront();
  }
}

void UISlotMachine::StartRound() { StartJob(RoundJob, StartRoundTask()); }

ElementLine UISlotMachine::GetMiddleRowElement() const {
  ElementLine line;
  for (const auto& reel : reels_) {
    // A null holds the place of a moving reel, so an index into the line stays the index of the
    // reel.
    line.push_back(reel->TargetRow() ? GetTargetElement(reel->ColumnIndex(), *reel->TargetRow()) : nullptr);
  }
  return line;
}

ElementLine UISlotMachine::GetMiddleColumnElement() const {
  return reels_.empty() ? ElementLine() : reels_[reels_.size() / 2]->VisibleElements();
}

ElementGrid UISlotMachine::GetShowElement() const {
  ElementGrid grid;
  for (const auto& reel : reels_) grid.push_back(reel->VisibleElements());
  return grid;
}

// The templates may themselves be children of ShowContent. Removing them there would leave AddReel
// nothing to copy.
bool UISlotMachine::OutlastsLoad(Node& child) const {
  return child.tag == KeptTag || &child == &RoundColumnTemplate->GetNode() ||
         &child == &RoundElementTemplate->GetNode() || &child == SelectImageRect.Get() ||
         std::ranges::find(DontClearObjs, Ref<Node>(child)) != DontClearObjs.end();
}

void UISlotMachine::AddReel(int column) {
  UISlotMachineRound_Column& reel = Instantiate(*RoundColumnTemplate, &*ShowContent);
  // A copy that carried the template's "DontClear" tag would survive the next Load and stand among
  // the new reels.
  reel.GetNode().tag = DefaultTag;
  reel.GetNode().SetActive(true);
  reel.Load(column, ElementUIWidth, ElementUIHeight, data_, *RoundElementTemplate);

  // `to` refers to an event that is a member of this widget, so the handler can go on using the
  // reference after relay has returned.
  const auto relay = [this](UISlotMachineRound_Column::CellEvent& from, auto& to) {
    from.Subscribe(*this, [&to](UISlotMachineRound_Column&, UISlotMachineRound_Element& cell,
                                const PointerEvent& data) { to(cell.Element(), data); });
  };
  relay(reel.OnMouseEnter, OnMouseEnter);
  relay(reel.OnMouseExit, OnMouseExit);
  relay(reel.OnMouseClick, OnMouseClick);
  reels_.emplace_back(reel);
}

Job UISlotMachine::StartRoundTask() {
  std::vector<int> stopRows;
  for (const auto& reel : reels_) {
    reel->BeginRound();
    stopRows.push_back(Random::Shared().Int(0, reel->RowCount()));
  }
  co_await Seconds(SpinSeconds);

  for (std::size_t column = 0; column < stopRows.size(); ++column) {
    reels_.at(column)->RoundToTarget(stopRows[column]);
    // The wait follows the last reel too. Three reels are told to stop at 2, 3 and 4 seconds, and
    // the first look below comes at 5.5.
    co_await Seconds(SecondsBetweenStops);
  }
  const auto isStopping = [](const auto& reel) { return reel->RoundToing(); };
  // RoundToTarget only starts a reel's way to its row. Reading the result before every reel has
  // arrived would put nulls in it.
  do {
    co_await Seconds(SecondsBetweenLooks);
  } while (std::ranges::any_of(reels_, isStopping));

  OnResult(GetMiddleRowElement(), GetMiddleColumnElement(), GetShowElement());
}

}  // namespace Corvane::SlotMachine
