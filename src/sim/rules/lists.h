#pragma once

#include <algorithm>
#include <vector>

// The short id lists of the rules and the save record are sets that remember their order.

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::ranges::find(list, item) != std::ranges::end(list);
}

// Answers whether the item was new.
template <class T>
bool AppendOnce(std::vector<T>& list, const T& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}
