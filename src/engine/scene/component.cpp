/*
 * Keeps a component's callbacks and jobs in step with its enabled flag, its dying flag and its
 * node's activity. CatchUp compares these with what was already done and makes up the difference.
 * Jobs depend on presence alone, so disabling a component leaves them running.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  CatchUp();
}

void Component::Destroy() { Scene::Instance().doomedComponents_.emplace_back(this); }

JobHandle Component::StartJob(Job job) { return StartJob({}, std::move(job)); }

JobHandle Component::StartJob(std::string_view name, Job job) {
  if (!name.empty()) StopJob(name);
  if (dying_ || !node_->IsActiveInHierarchy() || job.await_ready()) return {};

  Scheduler& scheduler = Slot<Scheduler>();
  const auto fiber = scheduler.Adopt(job.Release());
  std::erase_if(jobs_, [](const OwnedJob& owned) { return !owned.handle.IsRunning(); });
  // Listed before its first run, so that code which the job reaches at once can already stop it by
  // name.
  jobs_.push_back({std::string(name), JobHandle(fiber)});
  scheduler.Resume(fiber);
  return JobHandle(fiber);
}

void Component::StopJob(std::string_view name) {
  const auto found = std::ranges::find(jobs_, name, &OwnedJob::name);
  // The handle is copied because stopping destroys the job's locals, whose destructors may change
  // jobs_.
  if (found != jobs_.end()) JobHandle(found->handle).Stop();
}

void Component::StopAllJobs() {
  for (const OwnedJob& job : std::exchange(jobs_, {})) job.handle.Stop();
}

void Component::CatchUp() {
  if (!node_) return;
  // Every call may flip the switches again, so they are read afresh each time.
  const auto present = [this] { return !dying_ && node_->IsActiveInHierarchy(); };

  if (present() && !std::exchange(created_, true)) {
    Scene::Instance().Enlist(*this);
    Guarded([this] { OnCreate(); });
  }
  if (!present()) StopAllJobs();

  const bool shouldRun = enabled_ && present();
  // Updated before the callback, so a nested call sees the new state. If OnCreate disables the
  // component, both sides are false here and neither callback runs.
  if (shouldRun == std::exchange(running_, shouldRun)) return;
  if (shouldRun && !started_) Scene::Instance().starting_.emplace_back(this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace engine
