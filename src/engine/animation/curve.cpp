/*
 * Bends linear progress by a short formula for each easing.
 */
#include "engine/animation/curve.h"

namespace engine {

float Eased(Easing easing, float progress) {
  constexpr float Swing = 1.7F;  // Goes about a tenth too far.
  const float left = 1 - progress;
  switch (easing) {
    case Easing::Linear: break;
    case Easing::Smooth: return progress * progress * (3 - 2 * progress);
    case Easing::In: return progress * progress;
    case Easing::Out: return 1 - left * left;
    // Progress 0.8 gives 1 - 0.04 * (0.2 - 1.36) = 1.0464; 0 and 1 stay exact.
    case Easing::Overshoot: return 1 - left * left * (left - Swing * progress);
    case Easing::Step: return progress < 1 ? 0 : 1;
  }
  return progress;
}

}  // namespace engine
