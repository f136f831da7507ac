#pragma once

#include <functional>

namespace Corvane::Tween {

// clang-format off
enum class EaseType {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExp, OutExp, InOutExp,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

using EaseFunc = std::function<float(float progress, float from, float to)>;

namespace body {

// The ease formulas of both generations. Sines, cosines and powers are taken in the precision of Real; all else is
// single precision. Several constants are short of their textbook values, and the curves are tuned to them as they are.
template <class Real>
class Eases {
 public:
  static constexpr float HALF_PI = 1.5707964F;
  static constexpr float FULL_PI = 3.1415927F;
  static constexpr float DOUBLE_PI = 6.2831855F;

  // Empty for a number that names no ease.
  static EaseFunc GetDefaultEasyFunc(EaseType ease);

  static float Linear(float p, float from, float to);
  static float InQuad(float p, float from, float to);
  static float OutQuad(float p, float from, float to);
  static float InOutQuad(float p, float from, float to);
  static float InCubic(float p, float from, float to);
  static float OutCubic(float p, float from, float to);
  static float InOutCubic(float p, float from, float to);
  static float InQuart(float p, float from, float to);
  static float OutQuart(float p, float from, float to);
  static float InOutQuart(float p, float from, float to);
  static float InQuint(float p, float from, float to);
  static float OutQuint(float p, float from, float to);
  static float InOutQuint(float p, float from, float to);
  static float InSine(float p, float from, float to);
  static float OutSine(float p, float from, float to);
  static float InOutSine(float p, float from, float to);
  static float InExp(float p, float from, float to);
  static float OutExp(float p, float from, float to);
  static float InOutExp(float p, float from, float to);
  static float InCirc(float p, float from, float to);
  static float OutCirc(float p, float from, float to);
  static float InOutCirc(float p, float from, float to);
  static float InElastic(float p, float from, float to);
  static float OutElastic(float p, float from, float to);
  static float InOutElastic(float p, float from, float to);
  static float InBack(float p, float from, float to);
  static float OutBack(float p, float from, float to);
  static float InOutBack(float p, float from, float to);
  static float InBounce(float p, float from, float to);
  static float OutBounce(float p, float from, float to);
  static float InOutBounce(float p, float from, float to);

 private:
  static float Sin(float angle);
  static float Cos(float angle);
  static float Exp2(float power);
};

extern template class Eases<float>;
extern template class Eases<double>;

}  // namespace body
}  // namespace Corvane::Tween
