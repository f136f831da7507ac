/*
 * Holds the settings that tweens of any type share, and the loop count consulted when a run ends.
 * SetEase and SetAnim replace the same easing function, so the later call wins.
 */
#include "ui_anim/tween/tweener.h"

#include <algorithm>

namespace Corvane::Tween {
namespace {

constexpr float MinTimeScale = 0.01F;
constexpr float MaxTimeScale = 100;

}  // namespace

Tweener<>& Tweener<>::SetDelay(float delay) {
  delayTime_ = delay;
  return *this;
}

Tweener<>& Tweener<>::SetEase(EaseType ease) {
  tweenFunc_ = TweenEaseFunctions::GetDefaultEasyFunc(ease);
  return *this;
}

Tweener<>& Tweener<>::SetAnim(engine::Curve curve) {
  tweenFunc_ = TweenEaseFunctions::GetAnimCurveFunc(std::move(curve));
  return *this;
}

Tweener<>& Tweener<>::SetLoop(int loopCount, LoopType loopType) {
  loopCount_ = loopCount;
  loopType_ = loopType;
  return *this;
}

Tweener<>& Tweener<>::SetTimeScale(float timeScale) {
  timeScale_ = std::clamp(timeScale, MinTimeScale, MaxTimeScale);
  return *this;
}

std::shared_ptr<TweenerTask> Tweener<>::GetTask() {
  return std::make_shared<TweenerTask>(std::static_pointer_cast<Tweener>(shared_from_this()));
}

void Tweener<>::Start() {
  started_ = true;
  Run::Start();
}

bool Tweener<>::CountLoop() {
  if (loopCount_ == 0) return false;
  // Flips at the end of each PingPang run, and a loop is booked only when the way back is done. A
  // count of 1 thus gives three runs: there, back and there again. A negative count is not
  // lowered, so it never reaches 0.
  pingPangState_ = loopType_ == LoopType::PingPang && !pingPangState_;
  if (loopCount_ > 0 && !pingPangState_) --loopCount_;
  return true;
}

template class Tweener<float>;
template class Tweener<engine::Vec2>;
template class Tweener<engine::Vec3>;
template class Tweener<engine::Quat>;
template class Tweener<engine::Color>;

}  // namespace Corvane::Tween
