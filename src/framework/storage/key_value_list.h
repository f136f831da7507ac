/*
 * Wraps an ordered map so that it can be saved as two lists and used like a dictionary. Writing
 * goes from the Json::Form at the end through OnBeforeSerialize, which splits the map into a
 * Stored; reading builds a Stored first and hands it to OnAfterDeserialize, which refills the map.
 * Lookups and edits work on the map directly, so the lists exist just during a save or load.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/json/json.h"

namespace Corvane {

// A dictionary that is stored as two parallel lists: {"Keys":[...],"Values":[...]}. So its keys need not be texts.
template <class KEY, class VALUE>
class KeyValueList {
 public:
  using Pair = std::pair<KEY, VALUE>;

  struct Stored {
    std::vector<KEY> Keys;
    std::vector<VALUE> Values;
    BOOST_DESCRIBE_CLASS(Stored, (), (Keys, Values), (), ())
  };

  engine::OrderedMap<KEY, VALUE> Datas;

  // Keys() and Values() walk the same unchanged map, so entry i of one list belongs to entry i of
  // the other.
  Stored OnBeforeSerialize() const { return {Keys(), Values()}; }

  // A key that occurs twice keeps its later value. Too few values raise Json::Error and change nothing.
  void OnAfterDeserialize(const Stored& stored) {
    // Checked before the clear, so a refused load keeps the old entries. Surplus values are
    // ignored: 2 keys with 3 values load as 2 entries.
    if (stored.Values.size() < stored.Keys.size()) throw Json::Error("fewer values than keys");
    Datas.clear();
    for (std::size_t i = 0; i < stored.Keys.size(); ++i) Set(stored.Keys[i], stored.Values[i]);
  }

  // Raises std::out_of_range for a missing key.
  const VALUE& operator[](const KEY& key) const { return Datas.at(key); }
  // try_emplace leaves a taken key's value alone but returns its entry either way; the assignment
  // then covers both cases.
  void Set(const KEY& key, const VALUE& value) { Datas.try_emplace(key, value).first->second = value; }

  // Raises std::invalid_argument for a key that is taken.
  void Add(const KEY& key, const VALUE& value) {
    if (!Datas.try_emplace(key, value).second) throw std::invalid_argument("the key is taken");
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  bool ContainsKey(const KEY& key) const { return Datas.contains(key); }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && Datas.at(pair.first) == pair.second; }

  bool TryGetValue(const KEY& key, VALUE& value) const {
    const VALUE* found = Datas.Find(key);
    // A miss resets the caller's value to the default instead of leaving what was there.
    value = found ? *found : VALUE{};
    return found != nullptr;
  }

  bool Remove(const KEY& key) { return Datas.erase(key) > 0; }
  // Removes the entry only if its value matches too.
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  void Clear() { Datas.clear(); }

  int Count() const { return static_cast<int>(Datas.size()); }
  static bool IsReadOnly() { return false; }
  auto begin() const { return Datas.begin(); }
  auto end() const { return Datas.end(); }

  std::vector<KEY> Keys() const {
    std::vector<KEY> keys;
    for (const auto& [key, value] : Datas) keys.push_back(key);
    return keys;
  }

  std::vector<VALUE> Values() const {
    std::vector<VALUE> values;
    for (const auto& [key, value] : Datas) values.push_back(value);
    return values;
  }

  void CopyTo(std::span<Pair> array, int index) const {
    // The room is what remains after index: 5 slots from index 3 hold 2 entries, so 3 raise before
    // anything is copied.
    if (index < 0 || std::ssize(array) - index < Count()) throw std::out_of_range("the entries do not fit there");
    std::copy(begin(), end(), array.begin() + index);
  }
};

template <class KEY, class VALUE>
struct Json::Form<KeyValueList<KEY, VALUE>> {
  using List = KeyValueList<KEY, VALUE>;

  static void Read(const Value& value, List& target, const Mapper& mapper) {
    target.OnAfterDeserialize(FromValue<typename List::Stored>(value, mapper));
  }
  static void Write(const List& source, Writer& writer, const Mapper& mapper) {
    mapper.Write(source.OnBeforeSerialize(), writer);
  }
};

}  // namespace Corvane
