#pragma once

#include <vector>

#include "sim/records/rows.h"
#include "sim/rules/compare_data_param.h"
#include "sim/rules/talk_line.h"

// The lines that open or close a half. The closing ones are the game's endings.
struct NarrationData {
  explicit NarrationData(::NarrationStruct row);

  static ::GameTimingType GetNarrationCanShowType(const ::NarrationStruct& row);

  ::NarrationStruct NarrationStruct;
  ::GameTimingType GameTimingType;
  std::vector<TalkLine> Talks;
  CompareDataParam NarrationSelectParam;
};
