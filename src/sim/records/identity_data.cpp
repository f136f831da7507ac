/*
 * Parses the starting values of the player's and the relative's identities and makes the draws
 * that go with them. Both draws share DrawAllowed, which turns a pair of permission columns into 0
 * or 1.
 */
#include "sim/records/identity_data.h"

#include <vector>

#include "framework/tools/list_tools.h"
#include "sim/rules/life_properties.h"

namespace {

// 0 or 1, of those whose column says 1; 0 when neither does.
int DrawAllowed(int allowsZero, int allowsOne) {
  // With both columns at 1 the list is {0, 1} and the draw decides; with one it has a single entry
  // and the result is fixed.
  std::vector<int> allowed;
  if (allowsZero == 1) allowed.push_back(0);
  if (allowsOne == 1) allowed.push_back(1);
  return Corvane::Tools::ListTools::GetRandom(allowed);
}

}  // namespace

PlayerIdentityData::PlayerIdentityData(::PlayerIdentityStruct row)
    : PlayerIdentityStruct(std::move(row)), InitAttributeDic(ParseAttributes(PlayerIdentityStruct.InitAttribute)) {}

int PlayerIdentityData::DrawSex() const {
  // The order of the arguments gives the meaning: 0 is a man, 1 a woman.
  return DrawAllowed(PlayerIdentityStruct.CanMan, PlayerIdentityStruct.CanWoman);
}

RelativeIdentityData::RelativeIdentityData(::RelativeIdentityStruct row)
    : RelativeIdentityStruct(std::move(row)), InitAttributeDic(ParseAttributes(RelativeIdentityStruct.InitAttribute)) {}

void RelativeIdentityData::Use(ITransfer& transfer, bool setBaseData) const {
  ApplyAttributes(InitAttributeDic, transfer);
  if (!setBaseData) return;
  // Written after the starting values, so that an attribute with the same id cannot replace the
  // identity or the place.
  transfer.SetProperty(LifeProperties::RelativeIdentity, RelativeIdentityStruct.ID);
  // 0 is at home, 1 away.
  transfer.SetProperty(LifeProperties::HomeAndAway,
                       DrawAllowed(RelativeIdentityStruct.Home, RelativeIdentityStruct.Away));
}
