#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/tools/filter.h"

// Random picks from maps. The filters test the keys. Use an ordered map where a seed must always give the same pick.
namespace Corvane::Tools::DictionaryTools {

template <class Map>
using KeyFilter = Filter<typename Map::key_type>;

// What every helper draws from unless it is given a generator.
engine::Random& DefaultRandom();

namespace detail {

std::optional<std::size_t> DrawWeighted(std::span<const int> weights, engine::Random& random);

template <class Map>
auto Passing(const Map& dic, const KeyFilter<Map>& ignores, const KeyFilter<Map>& contains) {
  std::vector<const typename Map::value_type*> entries;
  for (const auto& entry : dic) {
    if (KeyFilter<Map>::Passes(entry.first, ignores, contains)) entries.push_back(&entry);
  }
  return entries;
}

}  // namespace detail

// One of the entries that pass the filters, all equally likely; none when none does.
template <class Map>
std::optional<typename Map::value_type> GetRandom(const Map& dic, engine::Random& random,
                                                  const KeyFilter<Map>& ignores = {},
                                                  const KeyFilter<Map>& contains = {}) {
  const auto entries = detail::Passing(dic, ignores, contains);
  if (entries.empty()) return std::nullopt;
  return *entries[random.Int(0, static_cast<int>(entries.size()))];
}

template <class Map>
auto GetRandom(const Map& dic, const KeyFilter<Map>& ignores = {}, const KeyFilter<Map>& contains = {}) {
  return GetRandom(dic, DefaultRandom(), ignores, contains);
}

// A key drawn with the map's values as weights; none when the passing weights add up to 0. A total that is negative
// or too large for an int raises std::out_of_range.
template <class Map>
std::optional<typename Map::key_type> GetRandomKey(const Map& dic, engine::Random& random,
                                                   const KeyFilter<Map>& ignores = {},
                                                   const KeyFilter<Map>& contains = {}) {
  const auto entries = detail::Passing(dic, ignores, contains);
  std::vector<int> weights;
  for (const auto* entry : entries) weights.push_back(entry->second);
  const auto drawn = detail::DrawWeighted(weights, random);
  if (!drawn) return std::nullopt;
  return entries[*drawn]->first;
}

template <class Map>
auto GetRandomKey(const Map& dic, const KeyFilter<Map>& ignores = {}, const KeyFilter<Map>& contains = {}) {
  return GetRandomKey(dic, DefaultRandom(), ignores, contains);
}

}  // namespace Corvane::Tools::DictionaryTools
