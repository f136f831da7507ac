#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The shape of the way from one key to the next.
enum class Easing {
  Linear,
  Smooth,     // Slow at both ends.
  In,         // Slow at the start.
  Out,        // Slow at the end.
  Overshoot,  // Past the value and back.
  Step,       // Stays put, and jumps at the key.
};

// How much of the way is behind when `progress` of its time has passed; both run from 0 to 1.
float Eased(Easing easing, float progress);

// Values that have something in between. Any other kind (a switch, a sprite) steps.
template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Easing easing = Easing::Linear;  // Of the way to this key.
};

// A value over time, given by keys. Before the first key and after the last, their values hold.
template <class T>
class KeyedCurve {
 public:
  KeyedCurve() = default;
  KeyedCurve(std::initializer_list<Keyframe<T>> keys) {
    for (const Keyframe<T>& key : keys) Add(key);
  }

  void Add(Keyframe<T> key) { keys_.insert(FirstAfter(key.time), std::move(key)); }

  bool IsEmpty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // T{} when there are no keys.
  T Evaluate(float time) const {
    const auto next = FirstAfter(time);
    if (next == keys_.begin()) return keys_.empty() ? T{} : next->value;
    const Keyframe<T>& last = *std::prev(next);
    if constexpr (Blendable<T>) {
      if (next != keys_.end()) {
        const float progress = (time - last.time) / (next->time - last.time);
        return LerpUnclamped(last.value, next->value, Eased(next->easing, progress));
      }
    }
    return last.value;
  }

 private:
  auto FirstAfter(float time) const {
    return std::upper_bound(keys_.begin(), keys_.end(), time,
                            [](float at, const Keyframe<T>& key) { return at < key.time; });
  }

  std::vector<Keyframe<T>> keys_;
};

using Curve = KeyedCurve<float>;

}  // namespace engine
