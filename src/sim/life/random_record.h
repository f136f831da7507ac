#pragma once

#include <ranges>

#include "engine/core/ordered_map.h"
#include "framework/tools/list_tools.h"

// One record of a table, all equally likely; null for an empty table.
template <class Record>
const Record* RandomRecord(const engine::OrderedMap<int, Record>& table) {
  return Corvane::Tools::ListTools::GetRandom(table |
                                              std::views::transform([](const auto& entry) { return &entry.second; }));
}
