#pragma once

#include <vector>

#include "engine/animation/particle_emitter.h"

namespace Corvane::StageSingleComponent {

// Sits on an effect and says, once each time it is enabled, when every emitter on and below its node has stopped.
// Emitters that loop are told to stop after `StopTime` seconds.
class CheckParticlePlayOver : public engine::Component {
 public:
  using PlayOverHandle = engine::Event<CheckParticlePlayOver&>;

  // The watcher that is put beside each emitter.
  class __Check : public engine::Component {
   public:
    engine::Event<__Check&> OnOverEvent;
    float StopTime = 1;

   private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Job CheckLoop();

    engine::Ref<engine::ParticleEmitter> particle_;
    bool loops_ = false;
  };

  PlayOverHandle _PlayOverHandle;
  float StopTime = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { pending_ = watchers_; }
  void OnDisable() override { pending_.clear(); }
  void CountStop(__Check& watcher);

  std::vector<engine::Ref<__Check>> watchers_;
  std::vector<engine::Ref<__Check>> pending_;  // Those whose emitter has not stopped yet.
};

}  // namespace Corvane::StageSingleComponent
