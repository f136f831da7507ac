#include "sim/life/event_draw.h"

#include <algorithm>
#include <functional>
#include <map>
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
};

Candidates Playable(const GameTables& tables, const RunningData& life) {
  Candidates candidates;
  for (const GameTables::TopEvent& top : tables.TopEvents) {
    const EventData& event = *top.event;
    if (!event.EventTriggerParam.CheckPass(&life) || life.HasVisited(event)) continue;
    if (event.EventStruct.FindType != EventStruct::NeverDrawn) candidates.push_back(top);
  }
  return candidates;
}

// Keeps only the preferred candidates, if there are any.
template <class F>
void Prefer(Candidates& candidates, F isPreferred) {
  Candidates preferred;
  for (const GameTables::TopEvent& top : candidates) {
    if (isPreferred(*top.event)) preferred.push_back(top);
  }
  if (!preferred.empty()) candidates = std::move(preferred);
}

std::vector<Ranked> Rank(const Candidates& candidates, const RunningData& life, FileData& save) {
  std::map<int, std::vector<Ranked>, std::greater<>> byTendency;
  for (const auto& [event, talents] : candidates) {
    const auto used = std::ranges::count_if(*talents, [&life](int id) { return life.GetProperty(id) > 0; });
    byTendency[event->EventTendencyParam.CheckPassCount(&life)].push_back(
        {.event = event,
         .usedTalents = static_cast<int>(used),
         .plays = save.GetEventPlayCount(event->EventStruct.ID)});
  }

  std::vector<Ranked> ranking;
  ranking.reserve(candidates.size());
  for (auto& [tendency, group] : byTendency) {
    ListTools::Random(group);  // Decides the ties.
    std::ranges::stable_sort(group, {}, [](const Ranked& item) { return std::pair(-item.usedTalents, item.plays); });
    ranking.insert(ranking.end(), group.begin(), group.end());
  }
  return ranking;
}

const EventData* DrawByRank(const std::vector<Ranked>& ranking, const RunningData& life) {
  // The factor reaches 0 after 150 places, and nothing further down can be drawn by weight.
  std::vector<float> runningSums;
  float sum = 0;
  for (float factor = 1; factor > 0 && runningSums.size() < ranking.size(); factor /= 2) {
    sum += factor * ranking[runningSums.size()].event->GetEventRate(life);
    runningSums.push_back(sum);
  }
  if (sum <= 0) return ListTools::GetRandom(ranking).event;

  const float drawn = engine::Random::Shared().Float(0, sum);
  const auto reached = std::ranges::find_if(runningSums, [drawn](float runningSum) { return runningSum >= drawn; });
  return ranking[reached == runningSums.end() ? 0 : reached - runningSums.begin()].event;
}

}  // namespace

const EventData* DrawEvent(const GameTables& tables, const RunningData& life, FileData& save) {
  Candidates candidates = Playable(tables, life);
  if (candidates.empty()) return nullptr;
  Prefer(candidates, [&](const EventData& event) { return event.CheckSpeicalSelect(&life, &save); });
  Prefer(candidates, [&save](const EventData& event) { return save.IsUnplayedFineWork(event); });
  return DrawByRank(Rank(candidates, life, save), life);
}
