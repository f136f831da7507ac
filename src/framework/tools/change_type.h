#pragma once

#include <any>
#include <exception>
#include <typeindex>

namespace Corvane {

// Stands for the 96-bit decimal numbers of tables and converters: it has their range, though not their exactness.
using Decimal = long double;

namespace Corvanes {

// The general conversion among booleans, characters (char16_t), numbers, dates (StoredDate) and text, which is parsed.
// A real number becomes the nearest integer, the even one at a half. Raises when there is no such conversion or the
// value does not fit.
std::any Convert(const std::any& value, std::type_index type);

// `obj` as a T, or `t` when it is empty or cannot be converted.
template <class T>
T ChangeType(const std::any& obj, T t = {}) {
  try {
    return std::any_cast<T>(Convert(obj, typeid(T)));
  } catch (const std::exception&) {
    return t;
  }
}

}  // namespace Corvanes
}  // namespace Corvane
