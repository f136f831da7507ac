#pragma once

#include <string_view>
#include <vector>

#include "kit/controls/select_state_button.h"

class NaturalGiftData;

// What a talent adds to one of the three values that a life depends on.
struct TalentBonus {
  std::string_view name;
  int value = 0;
};

// Those that are not 0: social confidence, wealth, mood.
std::vector<TalentBonus> BonusesOf(const NaturalGiftData& talent);

// A talent as the set panel, the collection and the award centre show it: a star in the colour of its quality, its name
// and its bonuses. It is a SelectStateButton whose payload is the talent's record.
namespace TalentTile {

inline constexpr float Height = 96;

kit::View MakeView(engine::Ref<SelectStateButton>& tile);

void Show(SelectStateButton& tile, const NaturalGiftData& talent);
// Greys a tile and puts a lock in place of its star.
void Lock(SelectStateButton& tile);
const NaturalGiftData& TalentOf(const SelectStateButton& tile);

}  // namespace TalentTile
