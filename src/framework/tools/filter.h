#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>

namespace Corvane::Tools {

// An optional "ignores" or "contains" argument of a random draw: any collection of T, or nullptr for no filter.
// It refers to the collection, so it is only ever a parameter.
template <class T>
class Filter {
 public:
  Filter(std::nullptr_t = nullptr) {}

  template <std::ranges::range Collection>
  Filter(const Collection& collection)
      : holds_([&collection](const T& item) {
          if constexpr (requires { collection.contains(item); }) {
            return collection.contains(item);
          } else {
            return std::ranges::find(collection, item) != std::ranges::end(collection);
          }
        }) {}

  static bool Passes(const T& item, const Filter& ignores, const Filter& contains) {
    return !(ignores.holds_ && ignores.holds_(item)) && (!contains.holds_ || contains.holds_(item));
  }

 private:
  std::function<bool(const T&)> holds_;
};

}  // namespace Corvane::Tools
