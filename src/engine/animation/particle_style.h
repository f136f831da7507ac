#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/texture.h"

namespace engine {

// A number that is drawn afresh for each particle.
struct FloatRange {
  FloatRange(float only = 0) : min(only), max(only) {}
  FloatRange(float min, float max) : min(min), max(max) {}

  float min, max;
};

// What an emitter sends out, and when. docs/templates.md explains each member.
struct ParticleStyle {
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float rate = 0;

  FloatRange lifetime = 1;
  Vec2 area{};
  float direction = 90;
  float spread = 0;
  FloatRange speed;
  Vec2 gravity{};
  float drag = 0;

  FloatRange scale = 1;
  FloatRange rotation;
  FloatRange spin;
  FloatRange flutter;
  Curve scaleOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}};
};

}  // namespace engine
