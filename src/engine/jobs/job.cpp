/*
 * Links a job to the one that awaits it by passing coroutine handles, so a whole chain runs inside
 * one fiber and a failure climbs it one parent at a time.
 */
#include "engine/jobs/job.h"

#include "engine/core/log.h"

namespace engine {

std::coroutine_handle<> Job::ReturnToParent::await_suspend(Coroutine finished) const noexcept {
  if (const auto parent = finished.promise().parent) return parent;
  // A root job has no parent, so control falls back to Scheduler::Resume, which finds the root
  // done and destroys it.
  return std::noop_coroutine();
}

void Job::promise_type::unhandled_exception() {
  if (parent) {
    failure = std::current_exception();
  } else {
    LogCurrentException();
  }
}

Job::~Job() {
  // Null once the handle was moved or released to the scheduler.
  if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Job::await_suspend(std::coroutine_handle<> parent) noexcept {
  coroutine_.promise().parent = parent;
  return coroutine_;
}

void Job::await_resume() const {
  if (coroutine_ && coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

bool JobHandle::IsRunning() const {
  const auto fiber = fiber_.lock();
  return fiber && !fiber->ended;
}

void JobHandle::Stop() const {
  if (const auto fiber = fiber_.lock()) Scheduler::Stop(*fiber);
}

Wait JobHandle::operator co_await() const {
  return Wait(
      detail::Wake::LaterFrame, [job = *this] { return !job.IsRunning(); }, true);
}

}  // namespace engine
