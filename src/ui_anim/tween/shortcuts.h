#pragma once

#include "ui_anim/tween/sequence_tweener.h"

namespace engine {
class AlphaGroup;
class Graphic;
class Node;
}  // namespace engine

// Tweens that write into a scene object. When that is destroyed they run on to their end and write nothing.
//
//   Tweener<>::Sequence()
//       .Append(TweenerTransformExtend::DoScale(heart, Vec3(1), Vec3(1.5F), 0.3F).SetEase(EaseType::OutQuad))
//       .Append(TweenerGraphicExtend::DoAlpha(group, 1, 0, 0.5F));
namespace Corvane::Tween::Custom {

namespace TweenerTransformExtend {

// Those without "Local" or "Anchored" in their name move and turn in world space.
Tweener<engine::Vec3>& DoMove(engine::Node& target, engine::Vec3 from, engine::Vec3 to, float time);
Tweener<engine::Vec3>& DoMoveLocal(engine::Node& target, engine::Vec3 from, engine::Vec3 to, float time);
Tweener<engine::Vec3>& DoScale(engine::Node& target, engine::Vec3 from, engine::Vec3 to, float time);
Tweener<engine::Quat>& DoRotate(engine::Node& target, engine::Quat from, engine::Quat to, float time);
Tweener<engine::Quat>& DoRotateLocal(engine::Node& target, engine::Quat from, engine::Quat to, float time);
Tweener<engine::Vec2>& DoAnchoredPos(engine::Node& target, engine::Vec2 from, engine::Vec2 to, float time);

}  // namespace TweenerTransformExtend

namespace TweenerGraphicExtend {

Tweener<engine::Color>& DoColor(engine::Graphic& target, engine::Color from, engine::Color to, float time);
// Both ends are clamped to 0..1.
Tweener<float>& DoAlpha(engine::Graphic& target, float from, float to, float time);
Tweener<float>& DoAlpha(engine::AlphaGroup& target, float from, float to, float time);

}  // namespace TweenerGraphicExtend
}  // namespace Corvane::Tween::Custom
