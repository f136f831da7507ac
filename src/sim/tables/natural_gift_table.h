#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/records/natural_gift_data.h"

// Orders talent ids by the `Order` of their rows.
class NaturalGiftSortedComparer {
 public:
  explicit NaturalGiftSortedComparer(std::span<const NaturalGiftStruct> rows);

  bool operator()(int x, int y) const { return orders_.at(x) < orders_.at(y); }

 private:
  std::unordered_map<int, int> orders_;
};

// The talents as (id, record) pairs in ascending `Order`. It is the order that tells entries apart: two rows with the
// same one are a single entry, found by either id, with the earlier row's id and the later row's record.
class NaturalGiftTable {
 public:
  NaturalGiftTable() = default;
  explicit NaturalGiftTable(std::span<const NaturalGiftStruct> rows);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool contains(int id) const { return positions_.contains(id); }
  const NaturalGiftData& at(int id) const { return entries_[positions_.at(id)].second; }
  const NaturalGiftData* Find(int id) const { return contains(id) ? &at(id) : nullptr; }

  // Fires those of the talents that are due at this moment, in the given order.
  void Trigger(std::span<const int> ids, ITransfer& transfer, GameTimingType timing);
  // Makes every talent ready to fire again.
  void Init();

 private:
  std::vector<std::pair<int, NaturalGiftData>> entries_;
  std::unordered_map<int, std::size_t> positions_;
};
