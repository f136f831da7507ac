#pragma once

#include <stdexcept>

namespace Corvane::ExceptionCheck {

// A required object is absent. The message carries the call stack.
class ArgumentNullException : public std::invalid_argument {
 public:
  ArgumentNullException();

  // For anything that tests false when absent: a pointer, a Ref, a function.
  template <class T>
  static void CheckNull(const T& checkObj) {
    if (!checkObj) throw ArgumentNullException();
  }
};

}  // namespace Corvane::ExceptionCheck
