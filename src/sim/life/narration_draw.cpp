/*
 * Narrows the narrations of one moment to those that tie for the best fit, then picks among them
 * by weight. The save record is only read, so a draw does not itself mark a narration as seen.
 */
#include "sim/life/narration_draw.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/tools/list_tools.h"
#include "sim/rules/saturate.h"
#include "sim/save/file_data.h"
#include "sim/tables/game_tables.h"

namespace {

using Narrations = std::vector<const NarrationData*>;

int WeightOf(const NarrationData* narration) { return narration->NarrationStruct.PriorityLevel; }

Narrations BestFitting(const GameTables& tables, const ITransfer& life, const FileData& save, GameTimingType timing) {
  Narrations best;
  std::pair<bool, int> bestFit;
  for (const auto& [id, narration] : tables.NarrationDataDic) {
    if (narration.GameTimingType != timing || !narration.NarrationSelectParam.CheckPass(&life)) continue;
    const bool unseen = !save.NarrationCounts.Find(id);
    // Pairs compare their first part first, so an unseen narration with a count of 1 beats a seen
    // one with 5.
    const std::pair fit(unseen, narration.NarrationSelectParam.CheckPassCount(&life));
    if (fit < bestFit) continue;
    if (fit > bestFit) best.clear();
    bestFit = fit;
    best.push_back(&narration);
  }
  return best;
}

}  // namespace

const NarrationData* DrawNarration(const GameTables& tables, const ITransfer& life, const FileData& save,
                                   GameTimingType timing) {
  Narrations best = BestFitting(tables, life, save, timing);
  // A narration without rivals is told without a draw, so that it takes no number from a seeded game's stream.
  if (best.size() <= 1) return best.empty() ? nullptr : best.front();
  std::ranges::stable_sort(best, std::greater<>(), WeightOf);

  int total = 0;
  for (const NarrationData* narration : best) AddSaturated(total, WeightOf(narration));
  if (total <= 0) return Corvane::Tools::ListTools::GetRandom(best);

  // The upper end is left out. With weights 5, 3 and 2 the total is 10, and a draw of 6 falls to 1
  // and then to -2, which picks the second. The falling order puts weights below 0 last, where the
  // walk never gets, so a match is always found.
  int left = engine::Random::Shared().Int(0, total);
  return *std::ranges::find_if(best,
                               [&left](const NarrationData* narration) { return (left -= WeightOf(narration)) < 0; });
}
