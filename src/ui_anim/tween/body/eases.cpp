/*
 * Turns the progress of a tween, a fraction p from 0 to 1, into a value between two ends.
 * GetDefaultEasyFunc picks a curve by its number; the curve bends p and lets Along scale the
 * result to the ends. In curves start slowly, Out curves are the same shape turned round so that
 * they end slowly, and InOut curves join a half-size copy of each at p = 0.5. Nothing is stored
 * between calls, and p is not clamped, so callers keep it in range.
 */
#include "ui_anim/tween/body/eases.h"

#include <array>
#include <cmath>

namespace Corvane::Tween::body {
namespace {

float Along(float from, float to, float fraction) { return from + (to - from) * fraction; }
float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }
float Fourth(float x) { return Cube(x) * x; }
float Fifth(float x) { return Fourth(x) * x; }

// This is 2.75 squared, so a parabola from 0 reaches 1 at p = 1 / 2.75, the first limit in
// BounceOut. Changing it means changing the limits and offsets of all three bounces.
constexpr float BounceSteepness = 7.5625F;

// Equals 1 - BounceOut(1 - p), written out, so a change to one has to be mirrored in the other.
float BounceIn(float p) {
  if (p > 0.636364F) return 1 - BounceSteepness * Square(1 - p);
  if (p > 0.27273F) return 0.25F - BounceSteepness * Square(0.454546F - p);
  if (p > 0.090909F) return 0.0625F - BounceSteepness * Square(0.181818F - p);
  return 0.015625F - BounceSteepness * Square(0.045455F - p);
}

// Each arc meets the next at 1, and the dips between them reach 0.75, 0.9375 and 0.984375, a
// quarter as deep each time. At p = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
float BounceOut(float p) {
  if (p < 0.363636F) return BounceSteepness * Square(p);
  if (p < 0.72727F) return BounceSteepness * Square(p - 0.545454F) + 0.75F;
  if (p < 0.909091F) return BounceSteepness * Square(p - 0.818182F) + 0.9375F;
  return BounceSteepness * Square(p - 0.954545F) + 0.984375F;
}

// The first half is BounceIn(2p) / 2 and the second is (1 + BounceOut(2p - 1)) / 2, hence the
// halved steepness. At p = 0.25 it gives 0.1171875, half of BounceIn(0.5).
float BounceInOut(float p) {
  constexpr float Steepness = BounceSteepness / 2;
  const float q = 2 * p;
  if (p < 0.5F) {
    if (p > 0.318182F) return 0.5F - Steepness * Square(1 - q);
    if (p > 0.136365F) return 0.125F - Steepness * Square(0.454546F - q);
    if (p > 0.045455F) return 0.03125F - Steepness * Square(0.181818F - q);
    return 0.007813F - Steepness * Square(0.045455F - q);
  }
  if (p < 0.681818F) return 0.5F + Steepness * Square(q - 1);
  if (p < 0.863635F) return 0.875F + Steepness * Square(q - 1.545454F);
  if (p < 0.954546F) return 0.96875F + Steepness * Square(q - 1.818182F);
  return 0.992188F + Steepness * Square(q - 1.954545F);
}

}  // namespace

template <class Real>
EaseFunc Eases<Real>::GetDefaultEasyFunc(EaseType ease) {
  // The place in this table is the numeric value of the EaseType, so the two orders have to change
  // together.
  static constexpr std::array DefaultEasyFuncDic{
      Linear,       InQuad,     OutQuad,  InOutQuad, InCubic,    OutCubic,  InOutCubic, InQuart,
      OutQuart,     InOutQuart, InQuint,  OutQuint,  InOutQuint, InSine,    OutSine,    InOutSine,
      InExp,        OutExp,     InOutExp, InCirc,    OutCirc,    InOutCirc, InElastic,  OutElastic,
      InOutElastic, InBack,     OutBack,  InOutBack, InBounce,   OutBounce, InOutBounce};
  const auto index = static_cast<std::size_t>(ease);
  // A value beyond the table gives an empty function, which the caller has to expect.
  return index < DefaultEasyFuncDic.size() ? EaseFunc(DefaultEasyFuncDic[index]) : EaseFunc();
}

template <class Real>
float Eases<Real>::Linear(float p, float from, float to) {
  return Along(from, to, p);
}

template <class Real>
float Eases<Real>::InQuad(float p, float from, float to) {
  return Along(from, to, p * p);
}

template <class Real>
float Eases<Real>::OutQuad(float p, float from, float to) {
  return Along(from, to, -p * (p - 2));
}

template <class Real>
float Eases<Real>::InOutQuad(float p, float from, float to) {
  // The second half equals 1 - 2(1 - p)², so both halves give 0.5 in the middle, and p = 0.75
  // gives 0.875.
  return Along(from, to, p < 0.5F ? 2 * p * p : -(2 * p * (p - 2) + 1));
}

template <class Real>
float Eases<Real>::InCubic(float p, float from, float to) {
  return Along(from, to, Cube(p));
}

template <class Real>
float Eases<Real>::OutCubic(float p, float from, float to) {
  return Along(from, to, Cube(p - 1) + 1);
}

template <class Real>
float Eases<Real>::InOutCubic(float p, float from, float to) {
  return Along(from, to, p < 0.5F ? 4 * Cube(p) : 4 * Cube(p - 1) + 1);
}

template <class Real>
float Eases<Real>::InQuart(float p, float from, float to) {
  return Along(from, to, Fourth(p));
}

template <class Real>
float Eases<Real>::OutQuart(float p, float from, float to) {
  // An even power loses the sign of p - 1, so it is taken from 1; the odd powers of OutCubic and
  // OutQuint keep the sign and are added.
  return Along(from, to, 1 - Fourth(p - 1));
}

template <class Real>
float Eases<Real>::InOutQuart(float p, float from, float to) {
  // The factor is 2 to the power less one: 4 for cubes, 8 here, 16 for fifth powers. It makes the
  // halves meet at 0.5.
  return Along(from, to, p < 0.5F ? 8 * Fourth(p) : 1 - 8 * Fourth(p - 1));
}

template <class Real>
float Eases<Real>::InQuint(float p, float from, float to) {
  return Along(from, to, Fifth(p));
}

template <class Real>
float Eases<Real>::OutQuint(float p, float from, float to) {
  return Along(from, to, Fifth(p - 1) + 1);
}

template <class Real>
float Eases<Real>::InOutQuint(float p, float from, float to) {
  return Along(from, to, p < 0.5F ? 16 * Fifth(p) : 16 * Fifth(p - 1) + 1);
}

template <class Real>
float Eases<Real>::InSine(float p, float from, float to) {
  return Along(from, to, 1 - Cos(p * HALF_PI));
}

template <class Real>
float Eases<Real>::OutSine(float p, float from, float to) {
  return Along(from, to, Sin(p * HALF_PI));
}

template <class Real>
float Eases<Real>::InOutSine(float p, float from, float to) {
  return Along(from, to, 0.5F * (1 - Cos(p * FULL_PI)));
}

template <class Real>
float Eases<Real>::InExp(float p, float from, float to) {
  // The power gives about 0.001 at p = 0, not 0, so the start is answered apart. OutExp has the
  // same gap at its end.
  return p == 0 ? from : Along(from, to, Exp2((p - 1) * 10));
}

template <class Real>
float Eases<Real>::OutExp(float p, float from, float to) {
  return p == 1 ? to : Along(from, to, 1 - Exp2(p * -10));
}

template <class Real>
float Eases<Real>::InOutExp(float p, float from, float to) {
  if (p == 0 || p == 1) return p == 0 ? from : to;
  return Along(from, to, p < 0.5F ? 0.5F * Exp2(20 * p - 10) : 0.5F * (2 - Exp2(-20 * p + 10)));
}

template <class Real>
float Eases<Real>::InCirc(float p, float from, float to) {
  // The root needs p of at most 1; beyond that it is not a number. At p = 0.6 the result is 1 -
  // 0.8 = 0.2.
  return Along(from, to, 1 - std::sqrt(1 - p * p));
}

template <class Real>
float Eases<Real>::OutCirc(float p, float from, float to) {
  return Along(from, to, std::sqrt((2 - p) * p));
}

template <class Real>
float Eases<Real>::InOutCirc(float p, float from, float to) {
  return Along(from, to,
               p < 0.5F ? 0.5F * (1 - std::sqrt(1 - 4 * p * p)) : 0.5F * (std::sqrt(1 - Square(2 * p - 2)) + 1));
}

template <class Real>
float Eases<Real>::InElastic(float p, float from, float to) {
  // The formula misses 0 slightly at p = 0, so the ends are returned exactly. In between, the
  // swing grows towards the end and dips to about -0.35 near p = 0.85.
  if (p == 0 || p == 1) return p == 0 ? from : to;
  return Along(from, to, -Exp2(10 * p - 10) * Sin((3.33F * p - 3.58F) * DOUBLE_PI));
}

template <class Real>
float Eases<Real>::OutElastic(float p, float from, float to) {
  if (p == 0 || p == 1) return p == 0 ? from : to;
  return Along(from, to, Exp2(-10 * p) * Sin((3.33F * p - 0.25F) * DOUBLE_PI) + 1);
}

template <class Real>
float Eases<Real>::InOutElastic(float p, float from, float to) {
  if (p == 0 || p == 1) return p == 0 ? from : to;
  // The phase makes this -1 at p = 0.5, where both branches then give 0.5.
  const float swing = Sin((4.45F * p - 2.475F) * DOUBLE_PI);
  return Along(from, to, p < 0.5F ? -0.5F * Exp2(20 * p - 10) * swing : 0.5F * Exp2(-20 * p + 10) * swing + 1);
}

template <class Real>
float Eases<Real>::InBack(float p, float from, float to) {
  // The coefficients differ by 1, so p = 1 gives 1. The result is negative up to about p = 0.63,
  // with a dip of about a tenth of the way near p = 0.42.
  return Along(from, to, p * p * (2.70158F * p - 1.70158F));
}

template <class Real>
float Eases<Real>::OutBack(float p, float from, float to) {
  const float q = p - 1;
  return Along(from, to, q * q * (2.70158F * q + 1.70158F) + 1);
}

template <class Real>
float Eases<Real>::InOutBack(float p, float from, float to) {
  const float q = p - 1;
  // Both halves give 0.5 in the middle: 0.25 * (7.189818 - 5.189818). The two coefficients have to
  // change together to keep that.
  return Along(from, to, p < 0.5F ? p * p * (14.379636F * p - 5.189818F) : q * q * (14.379636F * q + 5.189818F) + 1);
}

template <class Real>
float Eases<Real>::InBounce(float p, float from, float to) {
  return Along(from, to, BounceIn(p));
}

template <class Real>
float Eases<Real>::OutBounce(float p, float from, float to) {
  return Along(from, to, BounceOut(p));
}

template <class Real>
float Eases<Real>::InOutBounce(float p, float from, float to) {
  return Along(from, to, BounceInOut(p));
}

// Real sets the precision of the sine, cosine and power alone; values go in and come out as float.
template <class Real>
float Eases<Real>::Sin(float angle) {
  return static_cast<float>(std::sin(Real{angle}));
}

template <class Real>
float Eases<Real>::Cos(float angle) {
  return static_cast<float>(std::cos(Real{angle}));
}

template <class Real>
float Eases<Real>::Exp2(float power) {
  return static_cast<float>(std::pow(Real{2}, Real{power}));
}

// The member definitions are in this source file, so a further Real needs its own line here to
// link.
template class Eases<float>;
template class Eases<double>;

}  // namespace Corvane::Tween::body
