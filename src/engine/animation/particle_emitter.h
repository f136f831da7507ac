#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/particle_style.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace engine {

// Sends out small sprites around its node's pivot and draws them as one mesh, tinted by its own colour. It plays
// whenever it is switched on; switching it off drops the particles.
class ParticleEmitter : public Graphic, private Animated {
 public:
  static constexpr int MaxParticles = 2000;

  ParticleEmitter();

  // Fires when it no longer emits and its last particle has died, but not for being switched off.
  Event<> OnStopped;

  const ParticleStyle& Style() const { return *style_; }
  void SetStyle(ParticleStyle style);  // Drops the particles.

  void Play();                        // From the start.
  void Stop() { emitting_ = false; }  // The particles live out their lives.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  bool StaysInRect() const override { return false; }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime;
    float scale, rotation, spin;
    float flutter, flutterStart;
    Color color;
    int sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;
  bool Advance(float seconds) override;
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(int count);

  std::shared_ptr<const ParticleStyle> style_;  // Its sprites share one texture.
  std::vector<Particle> particles_;
  float roundTime_ = 0;  // Below 0 during the delay.
  float owed_ = 0;       // The fraction of a particle that the rate has built up.
  bool burstDue_ = false;
  bool emitting_ = false;
  bool playing_ = false;
};

}  // namespace engine
