/*
 * Simulates short-lived sprites and marks its mesh for rebuilding as they change. Each step moves
 * and ages the living particles before it emits, so a new one keeps its starting position and age
 * 0 until the next step. Emission runs in rounds: a burst and a steady rate until the duration
 * ends, with the delay only before the first round. `emitting_` ends with the last round or with
 * Stop, while `playing_` lasts until the particles have died too.
 */
#include "engine/animation/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite_sheet.h"

namespace engine {
namespace {

struct ParticleRandom {
  Random random = Random::Named("particles");
};

}  // namespace

ParticleEmitter::ParticleEmitter() : style_(std::make_shared<ParticleStyle>()) { catchesPointer = false; }

void ParticleEmitter::SetStyle(ParticleStyle style) {
  // Nulls must go, because BuildMesh dereferences whichever sprite a particle has picked.
  std::erase(style.sprites, nullptr);
  style.sprites = OnOneTexture(style.sprites);
  style_ = std::make_shared<ParticleStyle>(std::move(style));
  // Living particles hold indices into the old sprite list, which need not fit the new one.
  particles_.clear();
  MarkMeshDirty();
  if (playing_) Play();
}

void ParticleEmitter::Play() {
  if (!IsRunning()) return;
  roundTime_ = -style_->delay;
  owed_ = 0;
  burstDue_ = emitting_ = playing_ = true;
  Wake(*this);
}

void ParticleEmitter::OnEnable() {
  Graphic::OnEnable();
  particles_.clear();  // Those of the original, in a copy.
  Play();
}

void ParticleEmitter::OnDisable() {
  Graphic::OnDisable();
  particles_.clear();
  emitting_ = playing_ = false;
}

bool ParticleEmitter::Advance(float seconds) {
  const bool wasEmpty = particles_.empty();
  Move(seconds);
  if (emitting_) Emit(seconds);
  if (!wasEmpty || !particles_.empty()) MarkMeshDirty();
  if (emitting_ || !particles_.empty()) return true;
  // The flag is cleared before the event fires, so listeners see IsPlaying() as false and one
  // playing raises the event once.
  if (std::exchange(playing_, false)) OnStopped();
  return false;
}

void ParticleEmitter::Move(float seconds) {
  // Exponential decay makes the drag factor independent of the step size: two steps of 0.1
  // multiply to the same factor as one of 0.2.
  const float speedKept = std::exp(-style_->drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + style_->gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
  }
  // The negated test also drops a particle whose age or lifetime is NaN, since comparing with NaN
  // is false.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleEmitter::Emit(float seconds) {
  const ParticleStyle& style = *style_;
  const float before = std::exchange(roundTime_, roundTime_ + seconds);
  if (roundTime_ < 0) return;
  if (std::exchange(burstDue_, false)) Spawn(style.burst);

  const float until = style.loop ? roundTime_ : std::min(roundTime_, style.duration);
  // A rate of 30 over a step of 0.05 owes 1.5: one particle is spawned and 0.5 is carried over.
  // Time within the delay does not count, nor does time past the duration unless it loops.
  owed_ += style.rate * std::max(until - std::max(before, 0.0F), 0.0F);
  Spawn(TruncateToInt(owed_));
  owed_ -= std::floor(owed_);

  if (roundTime_ < style.duration) return;
  emitting_ = burstDue_ = style.loop;
  // A loop with a duration of 1 that reaches 1.2 goes on at 0.2, and its new burst comes with the
  // next step. A duration of 0 must not reach fmod, which would give NaN.
  roundTime_ = style.duration > 0 ? std::fmod(roundTime_, style.duration) : 0;
}

void ParticleEmitter::Spawn(int count) {
  const ParticleStyle& style = *style_;
  Random& random = Slot<ParticleRandom>().random;
  const auto draw = [&random](FloatRange range) { return random.Float(range.min, range.max); };
  const auto around = [&random](float width) { return random.Float(-width / 2, width / 2); };
  const auto pick = [&random](const auto& list) { return random.Int(0, static_cast<int>(list.size())); };

  // Particles over the limit are lost rather than postponed, since Emit takes them off `owed_` all
  // the same.
  for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
    const float heading = glm::radians(style.direction + around(style.spread));
    // Drawn ahead because two fields depend on it. Without flutter the phase stays 0, which keeps
    // the sprite at its full height.
    const float flutter = draw(style.flutter);
    particles_.push_back({.position = {around(style.area.x), around(style.area.y)},
                          .velocity = Vec2(std::cos(heading), std::sin(heading)) * draw(style.speed),
                          .age = 0,
                          .lifetime = draw(style.lifetime),
                          .scale = draw(style.scale),
                          .rotation = draw(style.rotation),
                          .spin = draw(style.spin),
                          .flutter = flutter,
                          .flutterStart = flutter == 0 ? 0 : random.Float(0, 1),
                          .color = style.colors.empty() ? Color::White() : style.colors[pick(style.colors)],
                          .sprite = pick(style.sprites)});
  }
}

void ParticleEmitter::BuildMesh(Mesh& mesh) {
  const ParticleStyle& style = *style_;
  if (style.sprites.empty()) return;
  mesh.texture = style.sprites.front()->texture;
  for (const Particle& particle : particles_) {
    const Sprite& sprite = *style.sprites[particle.sprite];
    // A lifetime of 0 counts as the end of life, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Vec2 half = sprite.Size() * (particle.scale * style.scaleOverLife.Evaluate(life) / 2);
    const float angle = glm::radians(particle.rotation + particle.spin * particle.age);
    // Swings between 1 and -1, `flutter` times a second. It scales the height only, so the sprite
    // narrows to a line and comes back mirrored, like a tumbling card.
    const float facing = std::cos(glm::two_pi<float>() * (particle.flutterStart + particle.flutter * particle.age));
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * half.x;
    const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * half.y * facing;

    Color color = particle.color * GetColor();
    color.a *= style.alphaOverLife.Evaluate(life);
    const Rect uv = sprite.Uv();
    const auto corner = [&](float x, float y) {
      return Vertex{Vec3(particle.position + right * x + up * y, 0), color,
                    uv.Center() + uv.Size() * Vec2(x, y) / 2.0F};
    };
    mesh.AddQuad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
  }
}

}  // namespace engine
