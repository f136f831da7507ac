#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "ui_anim/tween/body/run.h"

namespace Corvane::Tween::body {

// Gives the tween class Self, which stands on Base, its four events.
template <class Self, class Base>
class Announcing : public Base {
 public:
  engine::Event<Self&> OnStart, OnUpdate, OnComplete, OnClose;

  // Each takes what Event::Subscribe takes: a handler, or an owner and a handler that ends with that owner.
  template <class... Handler>
  Self& ListenStart(Handler&&... handler) {
    return Listen(OnStart, std::forward<Handler>(handler)...);
  }
  template <class... Handler>
  Self& ListenUpdate(Handler&&... handler) {
    return Listen(OnUpdate, std::forward<Handler>(handler)...);
  }
  template <class... Handler>
  Self& ListenComplete(Handler&&... handler) {
    return Listen(OnComplete, std::forward<Handler>(handler)...);
  }
  template <class... Handler>
  Self& ListenClose(Handler&&... handler) {
    return Listen(OnClose, std::forward<Handler>(handler)...);
  }

  // For keeping the tween. A plain reference holds only until the tween has ended.
  std::shared_ptr<Self> Share() { return std::static_pointer_cast<Self>(this->shared_from_this()); }

  void Start() override {
    Base::Start();
    OnStart(Me());
  }
  // Checks nothing first: a tween that has already ended announces its closing again.
  void Close() override {
    const auto keptAlive = Share();
    Base::Close();
    OnClose(Me());
  }

 protected:
  using Base::Base;

  void Complete() override {
    Base::Complete();
    OnComplete(Me());
  }
  Self& Me() { return static_cast<Self&>(*this); }

 private:
  template <class... Handler>
  Self& Listen(engine::Event<Self&>& event, Handler&&... handler) {
    event.Subscribe(std::forward<Handler>(handler)...);
    return Me();
  }
};

// Adds a value that moves from one end to the other.
template <class Self, class Base, class T>
class ValueRun : public Announcing<Self, Base> {
 public:
  const T& From() const { return from_; }
  const T& To() const { return to_; }
  const T& Current() const { return current_; }  // Zero until the first step.

 protected:
  ValueRun(T from, T to, float totalTime, EaseFunc tweenFunc)
      : Announcing<Self, Base>(totalTime, std::move(tweenFunc)), from_(std::move(from)), to_(std::move(to)) {}

  // The value at a progress from 0 to 1.
  virtual T ChangeData(float /*progress*/) { return to_; }

  // One step of the delay or of the run. True when the run has reached its end.
  bool Advance(float step) {
    if (this->SpendOnDelay(step)) return false;
    const float total = this->totalTime_;
    float& time = this->currentTime_;
    time = total > 0 ? std::clamp(time + step, 0.0F, total) : total;
    current_ = total > 0 && this->tweenFunc_ ? ChangeData(time / total) : to_;
    this->OnUpdate(this->Me());
    return !(time < total);
  }

  T from_;
  T to_;

 private:
  static T Zero() {
    if constexpr (std::same_as<T, engine::Color>) return engine::Color::Clear();
    return T{};
  }

  T current_ = Zero();
};

}  // namespace Corvane::Tween::body
