#pragma once

namespace engine {

// How a scroll view moves along one axis: under the finger, coasting, springing back and gliding for the wheel. An
// offset is how far the content is scrolled from its start; it belongs between 0 and `range`.
class ScrollMotion {
 public:
  bool IsMoving() const { return held_ || velocity_ != 0 || glide_ != 0; }
  void Stop() { velocity_ = glide_ = 0; }

  void Hold();
  // These two give the new offset.
  float Pull(float offset, float distance);
  float Advance(float offset, float seconds);
  void LetGo() { held_ = false; }
  void Glide(float distance);

  float range = 0;
  float stretch = 0;  // The farthest that it can be pulled past an end; 0 for a hard stop.

 private:
  float Clamped(float offset) const;
  float SpringBack(float overshoot, float seconds);

  float velocity_ = 0;
  float glide_ = 0;   // What the wheel has asked for and not yet got.
  float pulled_ = 0;  // In this frame.
  bool held_ = false;
};

}  // namespace engine
