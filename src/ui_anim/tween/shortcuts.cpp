/*
 * Builds ready-made tweens that move, turn, scale, tint or fade a scene object. Each function
 * picks a setter of its target and passes it to Drive, which makes the tween and writes the
 * current value through that setter on every update. No ease is chosen here, so callers can set
 * one on the returned tween.
 */
#include "ui_anim/tween/shortcuts.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"

namespace Corvane::Tween::Custom {

using namespace engine;

namespace {

// Setter is a member function pointer fixed at compile time, so the handler needs to capture
// nothing but the target.
template <auto Setter, class Target, class T>
Tweener<T>& Drive(Target& target, T from, T to, float time) {
  const auto write = [&target](Tweener<T>& tween) { (target.*Setter)(tween.Current()); };
  // Passing target as the owner ends the subscription with it, which matters because write holds
  // it by reference. Nothing is written before the first update, so the target keeps its old value
  // until then.
  return Tweener<T>::Do(from, to, time).ListenUpdate(target, write);
}

float ClampAlpha(float alpha) { return std::clamp(alpha, 0.0F, 1.0F); }

}  // namespace

namespace TweenerTransformExtend {

Tweener<Vec3>& DoMove(Node& target, Vec3 from, Vec3 to, float time) {
  return Drive<&Node::SetWorldPosition>(target, from, to, time);
}

Tweener<Vec3>& DoMoveLocal(Node& target, Vec3 from, Vec3 to, float time) {
  return Drive<&Node::SetLocalPosition>(target, from, to, time);
}

Tweener<Vec3>& DoScale(Node& target, Vec3 from, Vec3 to, float time) {
  return Drive<&Node::SetLocalScale>(target, from, to, time);
}

Tweener<Quat>& DoRotate(Node& target, Quat from, Quat to, float time) {
  return Drive<&Node::SetWorldRotation>(target, from, to, time);
}

Tweener<Quat>& DoRotateLocal(Node& target, Quat from, Quat to, float time) {
  return Drive<&Node::SetLocalRotation>(target, from, to, time);
}

Tweener<Vec2>& DoAnchoredPos(Node& target, Vec2 from, Vec2 to, float time) {
  return Drive<&Node::SetAnchoredPosition>(target, from, to, time);
}

}  // namespace TweenerTransformExtend

namespace TweenerGraphicExtend {

Tweener<Color>& DoColor(Graphic& target, Color from, Color to, float time) {
  return Drive<&Graphic::SetColor>(target, from, to, time);
}

Tweener<float>& DoAlpha(Graphic& target, float from, float to, float time) {
  // Only the ends are clamped: from -0.5 to 2 becomes 0 to 1, but an ease that overshoots can
  // still hand the setter values outside that range.
  return Drive<&Graphic::SetAlpha>(target, ClampAlpha(from), ClampAlpha(to), time);
}

Tweener<float>& DoAlpha(AlphaGroup& target, float from, float to, float time) {
  return Drive<&AlphaGroup::SetAlpha>(target, ClampAlpha(from), ClampAlpha(to), time);
}

}  // namespace TweenerGraphicExtend
}  // namespace Corvane::Tween::Custom
