#pragma once

#include <optional>

#include "sim/records/rows.h"
#include "sim/rules/compare_data_param.h"
#include "sim/rules/update_data_param.h"

class FileData;

// A talent. The player owns some, is offered a few of those before each life and takes the chosen ones into it,
// where each fires at most once.
class NaturalGiftData {
 public:
  // Conditions count the property ids from FirstId to FirstId + IdSpan as talents.
  static constexpr int FirstId = 300;
  static constexpr int IdSpan = 100;

  explicit NaturalGiftData(::NaturalGiftStruct row);

  static ::GameTimingType GetNaturalGiftTriggerCheckTimingType(const ::NaturalGiftStruct& row);

  // Whether the player owns it by `fileData`; not without one. Defined beside the save record, in
  // sim/save/record_reads.cpp.
  bool CanSelect(const FileData* fileData) const;
  // What its effect adds to that property.
  int GetFixPropertyValue(int propertyId) const { return effect_ ? effect_->GetFixValue(propertyId) : 0; }

  // Makes it ready to fire again.
  void Init() { Passed = false; }
  // Answers whether it fired: that takes its own moment and, at the moments of an event, its condition.
  bool Trigger(ITransfer& transfer, ::GameTimingType timing);

  ::NaturalGiftStruct NaturalGiftStruct;
  ::GameTimingType GameTimingType;
  CompareDataParam UnlockCompare;
  bool Passed = false;  // It has fired in the current life.

 private:
  CompareDataParam condition_;
  std::optional<UpdateDataParam> effect_;
};
