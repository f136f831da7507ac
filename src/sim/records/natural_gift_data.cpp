/*
 * Turns a talent's row into a moment, a condition and an effect, and fires it at most once until
 * Init clears Passed.
 */
#include "sim/records/natural_gift_data.h"

NaturalGiftData::NaturalGiftData(::NaturalGiftStruct row)
    : NaturalGiftStruct(std::move(row)),
      GameTimingType(GetNaturalGiftTriggerCheckTimingType(NaturalGiftStruct)),
      UnlockCompare(NaturalGiftStruct.UnlockCondition) {
  // Without a known moment there is no effect either, and GetFixPropertyValue answers 0.
  if (GameTimingType == ::GameTimingType::None) return;
  effect_.emplace(NaturalGiftStruct.UpdateParamData);
  // A talent of the game's start keeps the empty condition, which passes, so its TriggerParamData
  // is not read.
  if (GameTimingType != ::GameTimingType::GameStart) condition_ = CompareDataParam(NaturalGiftStruct.TriggerParamData);
}

GameTimingType NaturalGiftData::GetNaturalGiftTriggerCheckTimingType(const ::NaturalGiftStruct& row) {
  using enum ::GameTimingType;
  switch (row.NaturalGiftType) {
    case 1: return Event_Start;
    case 2: return Event_End;
    case 3: return GameStart;
    default: return None;
  }
}

bool NaturalGiftData::Trigger(ITransfer& transfer, ::GameTimingType timing) {
  // Passed is set only further down, so a failed condition leaves the talent ready for the next
  // event.
  if (Passed || timing != GameTimingType || !condition_.CheckPass(&transfer)) return false;
  if (effect_) effect_->UpdateData(transfer);
  Passed = true;
  return true;
}
