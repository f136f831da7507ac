/*
 * Sorts the talents through a temporary map that compares ids by their order, then keeps a flat
 * list and an index from id to position.
 */
#include "sim/tables/natural_gift_table.h"

#include <iterator>
#include <map>

NaturalGiftSortedComparer::NaturalGiftSortedComparer(std::span<const NaturalGiftStruct> rows) {
  // Filled for all rows first, since a comparison throws for an id without an order.
  for (const NaturalGiftStruct& row : rows) orders_[row.ID] = row.Order;
}

NaturalGiftTable::NaturalGiftTable(std::span<const NaturalGiftStruct> rows) {
  std::map<int, const NaturalGiftStruct*, NaturalGiftSortedComparer> sorted{NaturalGiftSortedComparer(rows)};
  for (const NaturalGiftStruct& row : rows) sorted[row.ID] = &row;
  for (const auto& [id, row] : sorted) entries_.emplace_back(id, *row);
  // If ids 5 and 9 both have order 1, they share the entry keyed 5, and both get position 0.
  for (const NaturalGiftStruct& row : rows) positions_[row.ID] = std::distance(sorted.begin(), sorted.find(row.ID));
}

void NaturalGiftTable::Trigger(std::span<const int> ids, ITransfer& transfer, GameTimingType timing) {
  for (const int id : ids) {
    if (contains(id)) entries_[positions_.at(id)].second.Trigger(transfer, timing);
  }
}

void NaturalGiftTable::Init() {
  for (auto& [id, talent] : entries_) talent.Init();
}
