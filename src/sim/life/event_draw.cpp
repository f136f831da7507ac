#include "sim/life/event_draw.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/tools/list_tools.h"
#include "sim/life/running_data.h"
#include "sim/save/file_data.h"
#include "sim/tables/game_tables.h"

using namespace Corvane::Tools;

namespace {

using Candidates = std::vector<GameTables::TopEvent>;

struct Ranked {
  const EventData* event = nullptr;
  int usedTalents = 0;
  int plays = 0;
  int shuffled = 0;  // The place that the shuffle gave it in its group.

  // Talents first, then the seldom played; the shuffle decides what is left, so no two are equal.
  auto Key() const { return std::tuple(-usedTalents, plays, shuffled); }
  bool operator<(const Ranked& other) const { return Key() < other.Key(); }
};

// Halving the factor reaches 0 after this many places (150), and nothing further down has any weight.
constexpr std::size_t WeightedPlaces = [] {
  std::size_t places = 0;
  for (float factor = 1; factor > 0; factor /= 2) ++places;
  return places;
}();

Candidates Playable(const GameTables& tables, const RunningData& life) {
  Candidates candidates;
  for (const GameTables::TopEvent& top : tables.TopEvents) {
    if (!top.neverDrawn && top.trigger->CheckPass(&life) && !life.HasVisited(*top.event)) candidates.push_back(top);
  }
  return candidates;
}

// Keeps only the preferred candidates, if there are any.
template <class F>
void Prefer(Candidates& candidates, F isPreferred) {
  Candidates preferred;
  for (const GameTables::TopEvent& top : candidates) {
    if (isPreferred(top)) preferred.push_back(top);
  }
  if (!preferred.empty()) candidates = std::move(preferred);
}

// The candidates by tendency, best first, each group shuffled. Ordering a group is left to the caller, since a draw
// by weight needs only its first places.
std::vector<std::vector<Ranked>> Group(const Candidates& candidates, const RunningData& life, FileData& save) {
  std::map<int, std::vector<Ranked>, std::greater<>> byTendency;
  for (const GameTables::TopEvent& top : candidates) {
    const EventData* event = top.event;
    const auto used = std::ranges::count_if(*top.usedTalents, [&life](int id) { return life.GetProperty(id) > 0; });
    byTendency[top.tendency->CheckPassCount(&life)].push_back({.event = event,
                                                               .usedTalents = static_cast<int>(used),
                                                               .plays = save.GetEventPlayCount(event->EventStruct.ID)});
  }

  std::vector<std::vector<Ranked>> groups;
  for (auto& [tendency, group] : byTendency) {
    ListTools::Random(group);
    for (int place = 0; Ranked & item : group) item.shuffled = place++;
    groups.push_back(std::move(group));
  }
  return groups;
}

// The first `places` of the ranking. Each group is ordered only as far as the ranking reaches into it; since no two
// candidates rank alike, that gives the same places as ordering all.
std::vector<Ranked> Rank(std::vector<std::vector<Ranked>>& groups, std::size_t places) {
  std::vector<Ranked> ranking;
  for (std::vector<Ranked>& group : groups) {
    const std::size_t taken = std::min(group.size(), places - ranking.size());
    std::partial_sort(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(taken), group.end());
    ranking.insert(ranking.end(), group.begin(), group.begin() + static_cast<std::ptrdiff_t>(taken));
    if (ranking.size() == places) break;
  }
  return ranking;
}

const EventData* DrawByRank(std::vector<std::vector<Ranked>> groups, std::size_t candidates, const RunningData& life,
                            const FileData& save) {
  const std::vector<Ranked> top = Rank(groups, std::min(candidates, WeightedPlaces));
  std::vector<float> runningSums;
  float sum = 0;
  for (float factor = 1; const Ranked& item : top) {
    sum += factor * item.event->GetEventRate(life, &save);
    runningSums.push_back(sum);
    factor /= 2;
  }
  if (sum <= 0) return ListTools::GetRandom(Rank(groups, candidates)).event;

  const float drawn = engine::Random::Shared().Float(0, sum);
  const auto reached = std::ranges::find_if(runningSums, [drawn](float runningSum) { return runningSum >= drawn; });
  return top[reached == runningSums.end() ? 0 : reached - runningSums.begin()].event;
}

}  // namespace

const EventData* DrawEvent(const GameTables& tables, const RunningData& life, FileData& save) {
  Candidates candidates = Playable(tables, life);
  if (candidates.empty()) return nullptr;
  Prefer(candidates, [&](const GameTables::TopEvent& top) {
    return top.hasSpecialSelect && top.event->CheckSpeicalSelect(&life, &save);
  });
  Prefer(candidates, [&save](const GameTables::TopEvent& top) {
    return top.fineWork && save.GetEventPlayCount(top.event->EventStruct.ID) == 0;
  });
  return DrawByRank(Group(candidates, life, save), candidates.size(), life, save);
}
