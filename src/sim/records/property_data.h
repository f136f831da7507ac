#pragma once

#include "sim/records/rows.h"
#include "sim/rules/init_data_param.h"

// One number that every life has: its name, its starting value and the bounds that it is held within.
struct PropertyData {
  explicit PropertyData(::PropertyStruct row)
      : PropertyStruct(std::move(row)), InitDataParam(PropertyStruct.RandomValue) {}

  ::PropertyStruct PropertyStruct;
  ::InitDataParam InitDataParam;
};
