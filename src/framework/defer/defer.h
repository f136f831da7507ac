#pragma once

#include <functional>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "framework/diagnostics/argument_null_exception.h"

namespace Corvane::Defer {

// Sets a state for exactly the extent of a scope: the callback receives a start value when the guard is armed and an
// end value when it is disposed. A guard that was not disposed by hand disposes itself when it is destroyed, also in
// a job that is stopped.
template <class T>
class BaseDefer {
 public:
  using Callback = std::function<void(T)>;

  T StartT{};
  T EndT{};

  // Hands the start value over at once.
  BaseDefer(Callback callback, T startT, T endT) : BaseDefer(std::move(callback)) {
    StartT = std::move(startT);
    EndT = std::move(endT);
    BaseDefer::Use();
  }
  BaseDefer(const BaseDefer&) = delete;
  BaseDefer& operator=(const BaseDefer&) = delete;
  virtual ~BaseDefer() {
    if (!disposed_) engine::Guarded([this] { BaseDefer::Dispose(); });
  }

  bool CanUse() const { return canUse_; }
  const T& CurrentT() const { return current_; }

  // Arms the guard and hands the start value over.
  virtual BaseDefer& Use() {
    Arm();
    callback_(current_ = StartT);
    return *this;
  }

  // Disarms it: the end value will not be handed over.
  virtual void SetDisuse() { canUse_ = false; }

  // Hands the end value over, each time that it is called while the guard is armed.
  virtual void Dispose() {
    disposed_ = true;
    current_ = EndT;
    if (canUse_) callback_(current_);
  }

 protected:
  // Armed, but nothing is handed over yet. Raises without a callback.
  explicit BaseDefer(Callback callback) : callback_(std::move(callback)) {
    ExceptionCheck::ArgumentNullException::CheckNull(callback_);
  }

  void Arm() {
    canUse_ = true;
    disposed_ = false;
  }

 private:
  Callback callback_;
  T current_{};
  bool canUse_ = true;
  bool disposed_ = false;
};

// A guard that reads as its current value.
template <class T>
class ValueDefer : public BaseDefer<T> {
 public:
  using BaseDefer<T>::BaseDefer;
  explicit ValueDefer(typename BaseDefer<T>::Callback callback) : BaseDefer<T>(std::move(callback)) {}

  operator T() const { return this->CurrentT(); }
};

using BoolDefer = ValueDefer<bool>;
using IntDefer = ValueDefer<int>;

// A guard of two actions. The first runs at once and may be left out; the second, which releases, may not.
class ActionDefer : public BaseDefer<std::monostate> {
 public:
  using Action = std::function<void()>;

  Action UseCallback;

  ActionDefer(Action useCallback, Action disCallback);
  ActionDefer& Use() override;
};

}  // namespace Corvane::Defer
