#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "ui_anim/tween/body/interpolation.h"
#include "ui_anim/tween/body/value_run.h"

// The game's own, older tweens: no loops, time scale or sequences, and the ease is fixed when a tween is made. They
// share formulas with Corvane::Tween, but no manager and no state.

// The 31 eases, in single precision throughout.
class Tween : public Corvane::Tween::body::Eases<float> {
 public:
  using Ease = Corvane::Tween::EaseType;
  using Func = Corvane::Tween::EaseFunc;

 private:
  using Eases::FULL_PI;  // This generation names no constant for it.
};

template <class T = void>
class Tweener;

// Tweener<> is a tween of any value type.
template <>
class Tweener<void> : public Corvane::Tween::body::Run {
 protected:
  using Run::DelayTime;  // The delay belongs to the typed tweens.
  using Run::Run;
};

// Owns the tweens until they end. It steps them in the frame call, and drops the ended and starts the new ones in the
// late frame call. Destroying its object drops them all without a word; the next Instance is a new manager.
class TweenManager : public engine::Component {
 public:
  static TweenManager& Instance();

  void AddTween(Tweener<>& tween) { roster_.Add(tween); }  // Unless it has completed.
  void RemoveTween(Tweener<>& tween) { roster_.Remove(tween); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override { roster_.RemoveAndStart(); }
  bool AtRest() const override { return roster_.IsEmpty(); }

  Corvane::Tween::body::Roster roster_;
};

// Moves a value of type T from one end to the other. Without an ease it shows the end value from its first step.
template <class T>
class Tweener : public Corvane::Tween::body::ValueRun<Tweener<T>, Tweener<>, T> {
 public:
  static Tweener& Do(T from, T to, float time, Tween::Ease ease) {
    return Do(std::move(from), std::move(to), time, Tween::GetDefaultEasyFunc(ease));
  }
  static Tweener& Do(T from, T to, float time, Tween::Func tweenFunc) {
    const std::shared_ptr<Tweener> tween(new Tweener(std::move(from), std::move(to), time, std::move(tweenFunc)));
    TweenManager::Instance().AddTween(*tween);
    return *tween;
  }

  using Tweener<>::DelayTime;
  Tweener& SetDelay(float delay) {
    this->delayTime_ = delay;
    return *this;
  }

  void Update(float deltaTime) override {
    if (this->Advance(deltaTime)) this->Complete();
  }

 protected:
  Tweener(T from, T to, float totalTime, Tween::Func tweenFunc)
      : Tweener::ValueRun(std::move(from), std::move(to), totalTime, std::move(tweenFunc)) {}

  T ChangeData(float progress) override {
    namespace body = Corvane::Tween::body;
    if constexpr (std::same_as<T, engine::Quat>) {
      return body::Spherical(this->from_, this->to_, this->tweenFunc_(progress, 0, 1));
    } else if constexpr (body::Tweenable<T>) {
      return body::EasedStraight(this->tweenFunc_, progress, this->from_, this->to_);
    } else {
      return this->to_;
    }
  }
};

using TweenerFloat = Tweener<float>;
using TweenerLong = Tweener<std::int64_t>;
using TweenerVector2 = Tweener<engine::Vec2>;
using TweenerVector3 = Tweener<engine::Vec3>;
using TweenerVector4 = Tweener<glm::vec4>;
using TweenerQuaternion = Tweener<engine::Quat>;
using TweenerColor = Tweener<engine::Color>;
