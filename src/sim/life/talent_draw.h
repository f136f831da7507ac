#pragma once

#include <span>
#include <vector>

struct GameConfig;
class NaturalGiftTable;

// The quality that a number from 0 to 1 stands for: the highest one whose rate it does not exceed, or 0. The rates
// are not added up, so with rates that fall as quality rises, each is the chance of that quality or a better one.
int GetNaturalGiftQuality(std::span<const float> qualityRates, float rate);

// Draws an offer from the talents that the player owns: `saveIds`, then more up to `maxCount`, fewer when they run
// out. A talent is passed over when the offer already has its fill of that talent's exclusive group.
std::vector<int> DrawTalents(const NaturalGiftTable& talents, const GameConfig& config, int maxCount,
                             std::span<const int> saveIds, std::span<const int> ignoreIds);
