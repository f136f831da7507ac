/*
 * Puts a watcher beside each particle emitter under the node and raises _PlayOverHandle when the
 * last pending one reports a stop. Enabling refills the pending list, and each report removes its
 * watcher. Watchers of looping emitters also run a job that stops them.
 */
#include "widgets/animation_hooks/check_particle_play_over.h"

#include "engine/core/time.h"

namespace Corvane::StageSingleComponent {

using namespace engine;

void CheckParticlePlayOver::OnCreate() {
  // The copy of a running effect comes with its watchers.
  if (watchers_.empty()) {
    for (const ParticleEmitter* emitter : GetNode().GetAllInChildren<ParticleEmitter>()) {
      watchers_.emplace_back(emitter->GetNode().Add<__Check>());
    }
  }
  for (const Ref<__Check>& watcher : watchers_) {
    if (watcher) watcher->OnOverEvent.Subscribe(*this, &CheckParticlePlayOver::CountStop);
  }
}

void CheckParticlePlayOver::OnStart() {
  for (const Ref<__Check>& watcher : watchers_) {
    if (watcher) watcher->StopTime = StopTime;
  }
}

void CheckParticlePlayOver::CountStop(__Check& watcher) {
  // A repeated report, or one that comes after disabling, erases nothing and so cannot raise the
  // event again.
  if (std::erase(pending_, Ref(watcher)) > 0 && pending_.empty()) _PlayOverHandle(*this);
}

void CheckParticlePlayOver::__Check::OnCreate() {
  particle_ = GetNode().Get<ParticleEmitter>();
  particle_->OnStopped.Subscribe(*this, [this] { OnOverEvent(*this); });
  loops_ = particle_->Style().loop;
}

void CheckParticlePlayOver::__Check::OnEnable() {
  if (loops_) StartJob("CheckLoop", CheckLoop());
}

Job CheckParticlePlayOver::__Check::CheckLoop() {
  co_await NextFrame();  // By then the effect has handed down its StopTime.
  // Starts with the frame just waited for: with a StopTime of 1 and frames of 0.4 s, it counts
  // 0.4, 0.8, 1.2 and stops.
  for (float waited = Time::Delta(); waited < StopTime; waited += Time::Delta()) co_await NextFrame();
  if (particle_) particle_->Stop();
}

}  // namespace Corvane::StageSingleComponent
