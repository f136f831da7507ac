#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/tools/change_type.h"
#include "framework/tools/filter.h"

// Random picks, shuffles and slices. An index outside the list raises std::out_of_range.
namespace Corvane::Tools::ListTools {

template <class List>
using Element = std::ranges::range_value_t<List>;

// What every helper draws from unless it is given a generator.
engine::Random& DefaultRandom();

void CheckIndex(int index, std::size_t count);

// One of the elements that pass the filters, all equally likely. When none does, a default value and no draw.
template <std::ranges::forward_range List>
Element<List> GetRandom(const List& list, engine::Random& random, const Filter<Element<List>>& ignores = {},
                        const Filter<Element<List>>& contains = {}) {
  const auto passes = [&](const auto& item) { return Filter<Element<List>>::Passes(item, ignores, contains); };
  const auto count = static_cast<int>(std::ranges::count_if(list, passes));
  if (count == 0) return {};
  int skip = random.Int(0, count);
  return *std::ranges::find_if(list, [&](const auto& item) { return passes(item) && skip-- == 0; });
}

template <std::ranges::forward_range List>
Element<List> GetRandom(const List& list, const Filter<Element<List>>& ignores = {},
                        const Filter<Element<List>>& contains = {}) {
  return GetRandom(list, DefaultRandom(), ignores, contains);
}

// Shuffles in place: each element in turn changes places with one drawn from the whole list.
template <std::ranges::random_access_range List>
void Random(List& list, engine::Random& random = DefaultRandom()) {
  const auto count = static_cast<int>(std::ranges::size(list));
  for (int i = 0; i < count; ++i) std::ranges::swap(list[i], list[random.Int(0, count)]);
}

template <std::ranges::random_access_range List>
void Random(List& list, int randomSeed) {
  engine::Random random(randomSeed);
  Random(list, random);
}

// Sorts the range from `startIndex` to `endIndex`, both included. `comparer` is negative when its first argument goes
// first. Not stable, but the order of equal elements is the same everywhere, which std::sort does not promise.
template <std::ranges::random_access_range List, class Comparer>
void QuickSort(List& list, int startIndex, int endIndex, Comparer comparer) {
  std::vector<std::pair<int, int>> pending = {{startIndex, endIndex}};
  while (!pending.empty()) {
    const auto [start, end] = pending.back();
    pending.pop_back();
    if (start >= end) continue;
    CheckIndex(start, std::ranges::size(list));
    CheckIndex(end, std::ranges::size(list));
    int i = start;
    int j = end;
    // The pivot lies at i during the first scan and at j during the second.
    while (i != j) {
      while (j != i && comparer(list[j], list[i]) >= 0) --j;
      if (i != j) std::ranges::swap(list[i], list[j]);
      while (i != j && comparer(list[i], list[j]) <= 0) ++i;
      if (i != j) std::ranges::swap(list[i], list[j]);
    }
    pending.insert(pending.end(), {{j + 1, end}, {start, j - 1}});
  }
}

// Reverses the range between the two indexes, both included and in either order; by default the whole list.
template <std::ranges::random_access_range List>
void Reversal(List& list, std::optional<int> startIndex = {}, std::optional<int> endIndex = {}) {
  const std::size_t count = std::ranges::size(list);
  if (count == 0) return;
  int start = startIndex.value_or(0);
  int end = endIndex.value_or(static_cast<int>(count) - 1);
  if (startIndex && end < start) std::swap(start, end);
  if (start >= end) return;
  CheckIndex(start, count);
  CheckIndex(end, count);
  std::reverse(std::ranges::begin(list) + start, std::ranges::begin(list) + end + 1);
}

// At most `maxCount` elements from `startIndex` on; none when it lies past the end.
template <std::ranges::random_access_range List>
std::vector<Element<List>> SubElements(const List& list, int startIndex, int maxCount) {
  const auto count = std::min<std::ptrdiff_t>(std::ranges::ssize(list) - startIndex, maxCount);
  if (count <= 0) return {};
  CheckIndex(startIndex, std::ranges::size(list));
  const auto first = std::ranges::begin(list) + startIndex;
  return {first, first + count};
}

// The element converted to T; `t` when the index lies past the end or the element cannot be converted.
template <class T, std::ranges::random_access_range List>
T GetArrayElement(const List& array, int index, T t = {}) {
  if (index >= std::ranges::ssize(array)) return t;
  CheckIndex(index, std::ranges::size(array));
  return Corvanes::ChangeType(array[index], std::move(t));
}

}  // namespace Corvane::Tools::ListTools
