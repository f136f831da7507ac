#pragma once

#include "engine/animation/curve.h"
#include "ui_anim/tween/body/eases.h"

namespace Corvane::Tween {

// The 31 eases, each a function (progress, from, to) named like its EaseType, and eases made from keyed curves.
class TweenEaseFunctions : public body::Eases<double> {
 public:
  static float AnimationCurve(float progress, float from, float to, const engine::Curve& curve) {
    return (to - from) * curve.Evaluate(progress) + from;
  }
  static EaseFunc GetAnimCurveFunc(engine::Curve curve) {
    return [curve = std::move(curve)](float p, float from, float to) { return AnimationCurve(p, from, to, curve); };
  }
};

}  // namespace Corvane::Tween
