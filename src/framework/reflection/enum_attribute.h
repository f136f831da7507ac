#pragma once

#include <any>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/ordered_map.h"

namespace Corvane {

// The base of data that is attached to the members of an enumeration. An attribute U says which members carry it:
//
//   static std::vector<std::pair<Fruit, ColourAttribute>> Members() { return {{Fruit::Plum, Purple}, ...}; }
//
// The lookup table of an enumeration is built once, for the first attribute type that asks.
class BaseEnumAttribute {
 public:
  // Raises when two annotated members have the same value.
  template <class T, class U>
  static void InitCacheDic() {
    if constexpr (std::is_enum_v<T>) {
      const auto [entry, isNew] = engine::Slot<Cache>().tables.try_emplace(typeid(T), engine::OrderedMap<T, U>());
      if (!isNew) return;
      auto& table = std::any_cast<engine::OrderedMap<T, U>&>(entry->second);
      for (const auto& [member, attribute] : U::Members()) {
        if (!table.try_emplace(member, attribute).second) throw std::invalid_argument("two members have one value");
      }
    }
  }

  // Null before InitCacheDic.
  template <class T, class U>
  static const engine::OrderedMap<T, U>* GetCacheAttrDic() {
    const auto& tables = engine::Slot<Cache>().tables;
    const auto found = tables.find(typeid(T));
    return found == tables.end() ? nullptr : std::any_cast<engine::OrderedMap<T, U>>(&found->second);
  }

  // Null also for a member without the attribute.
  template <class T, class U>
  static const U* GetCacheAttr(T key) {
    const auto* table = GetCacheAttrDic<T, U>();
    return table ? table->Find(key) : nullptr;
  }

 protected:
  BaseEnumAttribute() = default;

 private:
  struct Cache {
    std::unordered_map<std::type_index, std::any> tables;
  };
};

}  // namespace Corvane
