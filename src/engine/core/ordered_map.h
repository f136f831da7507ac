/*
 * Keeps the entries in a linked list, in insertion order, beside a hash index from each key to its
 * list position. Lookups go through the index and walks go through the list. List nodes never
 * move, so stored positions stay good while other entries come and go. Every change must update
 * both, or the index would point at a dead node.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// A hash map that walks in insertion order, for everything where "table order" or "the first entry" means something.
// It has the standard containers' names, and references to its entries hold until they are erased.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { Append(entries); }
  // Rebuilt entry by entry, because a copied index would still point into the other map's list.
  OrderedMap(const OrderedMap& other) { Append(other); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  // The copy is complete before anything is replaced, so a failed copy leaves this map as it was,
  // and self-assignment works.
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return index_.contains(key); }

  // The value under `key`, or null.
  const Value* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Throws std::out_of_range when the key is absent.
  const Value& at(const Key& key) const { return index_.at(key)->second; }
  Value& at(const Key& key) { return index_.at(key)->second; }
  // An absent key is added at the end with a value-initialised value, such as 0 for an int.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // An existing key keeps its value and place, and `args` are left unused.
    if (const auto found = index_.find(key); found != index_.end()) return {found->second, false};
    const iterator added = entries_.emplace(entries_.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
    index_.emplace(added->first, added);
    return {added, true};
  }

  // Makes the value under `key` anew, in the place that the key already has. It need not be assignable.
  template <class... Args>
  Value& Replace(const Key& key, Args&&... args) {
    const auto found = index_.find(key);
    if (found == index_.end()) return try_emplace(key, std::forward<Args>(args)...).first->second;
    // The new entry is built in front of the old one while that still exists, so a constructor
    // that throws leaves the old value in place.
    const iterator added = entries_.emplace(found->second, std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
    // The index moves to the new node before the old one goes; references to the old value end
    // here.
    entries_.erase(std::exchange(found->second, added));
    return added->second;
  }

  iterator erase(const_iterator entry) {
    // The index goes first, since `entry->first` lives in the node that the next line destroys.
    index_.erase(entry->first);
    return entries_.erase(entry);
  }
  std::size_t erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return 0;
    erase(found->second);
    return 1;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  template <class Entries>
  void Append(const Entries& entries) {
    // The first of several equal keys wins.
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }

  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hash> index_;
};

}  // namespace engine
