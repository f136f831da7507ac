/*
 * Builds an offer of talents by drawing a quality, then a talent near that quality from a
 * shrinking pool. Talents that exclude each other share a group, and a group's members already on
 * offer decide whether another may join. Each pass takes a talent out of the pool, accepted or
 * not, so the loop ends even when nothing more fits.
 */
#include "sim/life/talent_draw.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <unordered_map>

#include "engine/core/random.h"
#include "sim/rules/lists.h"
#include "sim/tables/game_config.h"
#include "sim/tables/natural_gift_table.h"

using engine::Random;

namespace {

using Pool = std::vector<const NaturalGiftStruct*>;

// The exclusive groups of one draw. A talent joins the first group that names it and brings along those that it
// names itself; groups are never merged.
class MutexGroups {
 public:
  // If talent 1 names 2, it opens a group of 1 and 2; when 2 enters and names 3, the same group
  // grows to 1, 2 and 3.
  const std::vector<int>& Enter(const NaturalGiftStruct& talent) {
    std::vector<int>*& group = groupOf_[talent.ID];
    if (group) return *group;

    const auto naming = std::ranges::find_if(groups_, [&](const auto& ids) { return Contains(ids, talent.ID); });
    group = naming != groups_.end() ? &*naming : &groups_.emplace_back();
    AppendOnce(*group, talent.ID);
    for (const int id : talent.MutexID) AppendOnce(*group, id);
    return *group;
  }

 private:
  // A deque, because groupOf_ points at its elements and adding at the end does not move them, as
  // it could in a vector.
  std::deque<std::vector<int>> groups_;
  std::unordered_map<int, std::vector<int>*> groupOf_;
};

// Of that quality, else of the best one below it, else any.
const NaturalGiftStruct& TakeFrom(Pool& pool, int quality) {
  // The pool must not be empty. With quality 2 wanted and only 3 and 0 in the pool, the search
  // tries 2, 1 and 0 and takes the 0.
  Pool choice;
  for (; quality >= 0 && choice.empty(); --quality) {
    std::ranges::copy_if(pool, std::back_inserter(choice),
                         [quality](const auto* row) { return row->Quality == quality; });
  }
  if (choice.empty()) choice = pool;
  const NaturalGiftStruct* taken = choice[Random::Shared().Int(0, static_cast<int>(choice.size()))];
  std::erase(pool, taken);
  return *taken;
}

}  // namespace

int GetNaturalGiftQuality(std::span<const float> qualityRates, float rate) {
  // With rates 1, 0.5, 0.2 and 0.05, a number of 0.1 fails 0.05 but meets 0.2, which gives quality
  // 2. Entry 0 is never read, and an empty list gives 0.
  for (int quality = static_cast<int>(qualityRates.size()) - 1; quality > 0; --quality) {
    if (rate <= qualityRates[quality]) return quality;
  }
  return 0;
}

std::vector<int> DrawFreshTalents(NaturalGiftTable& talents, const GameConfig& config, const FileData* fileData,
                                  int maxCount, std::span<const int> saveIds, std::span<const int> ignoreIds) {
  talents.Init();
  return DrawTalents(talents, config, fileData, maxCount, saveIds, ignoreIds);
}

std::vector<int> DrawTalents(const NaturalGiftTable& talents, const GameConfig& config, const FileData* fileData,
                             int maxCount, std::span<const int> saveIds, std::span<const int> ignoreIds) {
  Pool pool;
  for (const auto& [key, talent] : talents) {
    const int id = talent.NaturalGiftStruct.ID;
    if (talent.CanSelect(fileData) && !Contains(ignoreIds, id) && !Contains(saveIds, id))
      pool.push_back(&talent.NaturalGiftStruct);
  }

  // Saved ids are all kept, even beyond maxCount, and enter their groups first so that they count
  // as rivals of whatever is drawn.
  std::vector<int> offer(saveIds.begin(), saveIds.end());
  MutexGroups groups;
  for (const int id : offer) {
    if (const NaturalGiftData* talent = talents.Find(id)) groups.Enter(talent->NaturalGiftStruct);
  }

  while (std::ssize(offer) < maxCount && !pool.empty()) {
    const int quality = GetNaturalGiftQuality(config.NaturalGiftQualityRates, Random::Shared().Float(0, 1));
    const NaturalGiftStruct& talent = TakeFrom(pool, quality);
    const std::vector<int>& group = groups.Enter(talent);
    const auto rivals = std::ranges::count_if(offer, [&group](int id) { return Contains(group, id); });
    if (rivals < config.MaxMutexNaturalGiftCount) offer.push_back(talent.ID);
  }
  return offer;
}
