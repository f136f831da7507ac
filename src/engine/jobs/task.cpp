/*
 * Holds the shared outcome of a task. Waiters are parked as signal fibers, and Finish resumes them
 * directly, inside the call that completes the task, not in a scheduler pass.
 */
#include "engine/jobs/task.h"

#include "engine/core/engine.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
  if (failure_ && !failureSeen_) Guarded([this] { std::rethrow_exception(failure_); });
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) {
  // Held weakly, so a waiter whose fiber is gone by then is passed over in Finish.
  waiters_.push_back(Slot<Scheduler>().Suspend(waiter, Wake::Signal).weak_from_this());
}

void TaskStateBase::ExpectOpen() const {
  if (done_) throw std::logic_error("the task has already completed");
}

void TaskStateBase::ExpectSuccess() {
  if (!done_) throw std::logic_error("the task has not completed");
  failureSeen_ = true;
  if (failure_) std::rethrow_exception(failure_);
}

void TaskStateBase::Finish(std::exception_ptr failure) {
  // Set before the waiters run, because each reads the outcome as soon as it is resumed.
  done_ = true;
  failure_ = std::move(failure);
  for (const auto& waiter : std::exchange(waiters_, {})) {
    if (auto fiber = waiter.lock()) Slot<Scheduler>().Resume(std::move(fiber));
  }
}

void StartAsFiber::await_suspend(std::coroutine_handle<> coroutine) const {
  Scheduler& scheduler = Slot<Scheduler>();
  scheduler.Resume(scheduler.Adopt(coroutine));
}

}  // namespace engine::detail
