#pragma once

#include <span>
#include <vector>

class FileData;
struct GameConfig;
class NaturalGiftTable;

// The quality that a number from 0 to 1 stands for: the highest one whose rate it does not exceed, or 0. The rates
// are not added up, so with rates that fall as quality rises, each is the chance of that quality or a better one.
int GetNaturalGiftQuality(std::span<const float> qualityRates, float rate);

// Draws an offer from the talents that `fileData` owns: `saveIds`, then more up to `maxCount`, fewer when they run
// out. A talent is passed over when the offer already has its fill of that talent's exclusive group.
std::vector<int> DrawTalents(const NaturalGiftTable& talents, const GameConfig& config, const FileData* fileData,
                             int maxCount, std::span<const int> saveIds, std::span<const int> ignoreIds);
// The same after the talents have forgotten that they fired: the controller's draw, which a new offer of the running
// life also makes.
std::vector<int> DrawFreshTalents(NaturalGiftTable& talents, const GameConfig& config, const FileData* fileData,
                                  int maxCount, std::span<const int> saveIds, std::span<const int> ignoreIds);
