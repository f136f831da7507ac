#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// One of the save record's lists, with an index on the field `Key`. It is stored as a plain array. Should a stored
// array hold a key twice, both rows are kept and the first is the one that is found.
template <class Row, auto Key>
class KeyedRows {
 public:
  using KeyType = std::remove_cvref_t<decltype(std::declval<Row>().*Key)>;

  KeyedRows() = default;
  explicit KeyedRows(std::vector<Row> rows) : rows_(std::move(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) index_.try_emplace(rows_[i].*Key, i);
  }

  const std::vector<Row>& Rows() const { return rows_; }

  const Row* Find(const KeyType& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }

  // Appends a missing row. The reference holds until the next one is appended; leave its key alone.
  Row& operator[](const KeyType& key) {
    const auto [entry, added] = index_.try_emplace(key, rows_.size());
    if (added) rows_.emplace_back().*Key = key;
    return rows_[entry->second];
  }

  // Keeps the rows for which `keep` answers true. It may change them as it goes.
  template <class F>
  void Retain(F keep) {
    std::vector<Row> kept;
    for (Row& row : rows_) {
      if (keep(row)) kept.push_back(std::move(row));
    }
    *this = KeyedRows(std::move(kept));
  }

  void Clear() { *this = {}; }

 private:
  std::vector<Row> rows_;
  std::unordered_map<KeyType, std::size_t> index_;
};
