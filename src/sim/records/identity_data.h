#pragma once

#include "sim/records/rows.h"
#include "sim/rules/init_data_param.h"

// Who the player can be.
struct PlayerIdentityData {
  explicit PlayerIdentityData(::PlayerIdentityStruct row);

  // Writes its starting values.
  void Use(ITransfer& transfer) const { ApplyAttributes(InitAttributeDic, transfer); }
  // One of the sexes that it allows; a man when it allows neither.
  int DrawSex() const;

  ::PlayerIdentityStruct PlayerIdentityStruct;
  Attributes InitAttributeDic;
};

// Who can sit across the table.
struct RelativeIdentityData {
  explicit RelativeIdentityData(::RelativeIdentityStruct row);

  // Writes its starting values. With `setBaseData` it also becomes the life's relative, at home or away by a draw.
  void Use(ITransfer& transfer, bool setBaseData) const;

  ::RelativeIdentityStruct RelativeIdentityStruct;
  Attributes InitAttributeDic;
};
