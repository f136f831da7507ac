#pragma once

#include <cstdint>
#include <memory>

#include "engine/jobs/waits.h"
#include "ui_anim/tween/body/interpolation.h"
#include "ui_anim/tween/body/value_run.h"
#include "ui_anim/tween/ease_functions.h"
#include "ui_anim/tween/tween_manager.h"

namespace Corvane::Tween {

class SequenceTweener;
class TweenerTask;

enum class LoopType {
  Reset,     // Each run is the same.
  PingPang,  // Each run goes back the way the last one came.
  Addtion,   // Each run goes on from where the last one ended.
};

// Tweener<> is any tween: one of a value, or a sequence. A new tween is set up in the frame in which it is made, starts
// at the end of the manager's next tick, and is owned by the manager until it ends.
template <>
class Tweener<void> : public body::Run {
 public:
  static SequenceTweener& Sequence();

  bool Started() const { return started_; }
  int LoopCount() const { return loopCount_; }
  LoopType GetLoopType() const { return loopType_; }
  float TimeScale() const { return timeScale_; }

  Tweener& SetDelay(float delay);
  virtual Tweener& SetEase(EaseType ease);
  virtual Tweener& SetAnim(engine::Curve curve);
  // That many further runs after the first; for PingPang, that many times back and forth again. Negative: for ever.
  virtual Tweener& SetLoop(int loopCount, LoopType loopType);
  virtual Tweener& SetTimeScale(float timeScale);  // Clamped to 0.01..100.

  // For `co_await`.
  std::shared_ptr<TweenerTask> GetTask();

  void Start() override;

 protected:
  explicit Tweener(float totalTime = 0, EaseFunc tweenFunc = TweenEaseFunctions::Linear)
      : Run(totalTime, std::move(tweenFunc)) {}

  // Books the end of a run against the loop count. False when no loop is left.
  bool CountLoop();

 private:
  int loopCount_ = 0;
  LoopType loopType_ = LoopType::Reset;
  float timeScale_ = 1;
  bool started_ = false;
  bool pingPangState_ = false;  // On the way back.
};

// Keeps a job waiting until a tween has completed or was closed.
class TweenerTask : public engine::WaitObject {
 public:
  explicit TweenerTask(std::shared_ptr<Tweener<>> tweener) : tweener_(std::move(tweener)) {}

  Tweener<>& GetTweener() const { return *tweener_; }
  bool KeepWaiting() const override { return !tweener_->Closed(); }

 private:
  std::shared_ptr<Tweener<>> tweener_;
};

// Moves a value of type T from one end to the other.
//
//   Tweener<float>::Do(0, 1, 0.4F).SetEase(EaseType::OutQuad).ListenUpdate(bar, [&bar](Tweener<float>& tween) {
//     bar.SetFillAmount(tween.Current());
//   });
template <class T>
class Tweener : public body::ValueRun<Tweener<T>, Tweener<>, T> {
 public:
  static Tweener& Do(T from, T to, float time);
  // The same with a subclass of one's own.
  template <class U>
  static Tweener& Do(T from, T to, float time) {
    const std::shared_ptr<Tweener> tween = std::make_shared<U>();
    tween->from_ = std::move(from);
    tween->to_ = std::move(to);
    tween->totalTime_ = time;
    TweenManager::Instance().AddTween(*tween);
    return *tween;
  }

  Tweener& SetDelay(float delay) { return Typed(Tweener<>::SetDelay(delay)); }
  Tweener& SetEase(EaseType ease) override { return Typed(Tweener<>::SetEase(ease)); }
  Tweener& SetAnim(engine::Curve curve) override { return Typed(Tweener<>::SetAnim(std::move(curve))); }
  Tweener& SetLoop(int loopCount, LoopType loopType) override { return Typed(Tweener<>::SetLoop(loopCount, loopType)); }
  Tweener& SetTimeScale(float timeScale) override { return Typed(Tweener<>::SetTimeScale(timeScale)); }

  void Update(float deltaTime) override;

 protected:
  explicit Tweener(T from = {}, T to = {}, float totalTime = 0)
      : Tweener::ValueRun(std::move(from), std::move(to), totalTime, TweenEaseFunctions::Linear) {}

  // Turns the ends of one run of an Addtion loop into those of the next.
  virtual void GetLoopAddtionData(T& /*from*/, T& /*to*/) {}

 private:
  static Tweener& Typed(Tweener<>& self) { return static_cast<Tweener&>(self); }
};

namespace Custom {

// What Tweener<T>::Do makes for the types that have values in between.
template <class T>
class ValueTweener : public Tweener<T> {
 protected:
  T ChangeData(float progress) override {
    return body::EasedStraight(this->tweenFunc_, progress, this->from_, this->to_);
  }
  void GetLoopAddtionData(T& from, T& to) override {
    if constexpr (!std::same_as<T, engine::Quat>) from = std::exchange(to, body::OnceMore(from, to));
  }
};

// The same for the two types that can also go along an arc.
template <class T>
class TurningTweener : public ValueTweener<T> {
 public:
  bool Slerp = false;

 protected:
  T ChangeData(float progress) override {
    if (!Slerp) return ValueTweener<T>::ChangeData(progress);
    return body::Spherical(this->from_, this->to_, this->tweenFunc_(progress, 0, 1));
  }
};

using TweenerFloat = ValueTweener<float>;
using TweenerLong = ValueTweener<std::int64_t>;
using TweenerVector2 = ValueTweener<engine::Vec2>;
using TweenerVector3 = TurningTweener<engine::Vec3>;
using TweenerVector4 = ValueTweener<glm::vec4>;
using TweenerQuaternion = TurningTweener<engine::Quat>;
using TweenerColor = ValueTweener<engine::Color>;

}  // namespace Custom

template <class T>
Tweener<T>& Tweener<T>::Do(T from, T to, float time) {
  if constexpr (std::same_as<T, engine::Vec3> || std::same_as<T, engine::Quat>) {
    return Do<Custom::TurningTweener<T>>(from, to, time);
  } else if constexpr (body::Tweenable<T>) {
    return Do<Custom::ValueTweener<T>>(from, to, time);
  } else {
    struct Plain : Tweener {};
    return Do<Plain>(std::move(from), std::move(to), time);
  }
}

template <class T>
void Tweener<T>::Update(float deltaTime) {
  if (!this->Advance(this->TimeScale() * deltaTime)) return;
  if (!this->CountLoop()) return this->Complete();
  this->currentTime_ = 0;
  if (this->GetLoopType() == LoopType::PingPang) std::swap(this->from_, this->to_);
  if (this->GetLoopType() == LoopType::Addtion) GetLoopAddtionData(this->from_, this->to_);
}

// Compiled once, in tweener.cpp.
extern template class Tweener<float>;
extern template class Tweener<engine::Vec2>;
extern template class Tweener<engine::Vec3>;
extern template class Tweener<engine::Quat>;
extern template class Tweener<engine::Color>;

}  // namespace Corvane::Tween
