#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/jobs/waits.h"

namespace engine {

template <class T>
class Task;

namespace detail {

class TaskStateBase {
 public:
  ~TaskStateBase();  // Logs a failure that nobody asked about.

  bool IsDone() const { return done_; }
  bool HasFailed() const { return failure_ != nullptr; }
  void AddWaiter(std::coroutine_handle<> waiter);
  void ExpectOpen() const;
  void ExpectSuccess();
  void Finish(std::exception_ptr failure);

 private:
  std::vector<std::weak_ptr<Fiber>> waiters_;
  std::exception_ptr failure_;
  bool done_ = false;
  bool failureSeen_ = false;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
  std::optional<TaskValue<T>> value;
};

// Runs a task's coroutine at once, as a fiber of its own.
struct StartAsFiber {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> coroutine) const;
  void await_resume() const noexcept {}
};

}  // namespace detail

// The completing end of a Task, for turning a callback into something awaitable. Copies share one result.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsDone() const { return state_->IsDone(); }

  // Whoever awaits the task goes on inside these calls. Finishing twice raises.
  void Complete(detail::TaskValue<T> value) const {
    const auto state = state_;  // A waiter may destroy this promise.
    state->ExpectOpen();
    state->value.emplace(std::move(value));
    state->Finish(nullptr);
  }
  void Complete() const requires std::is_void_v<T> { Complete({}); }
  void Fail(std::exception_ptr failure) const {
    const auto state = state_;
    state->ExpectOpen();
    state->Finish(std::move(failure));
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
struct TaskCoroutineBase {
  Task<T> get_return_object() const { return result.GetTask(); }
  StartAsFiber initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void unhandled_exception() const { result.Fail(std::current_exception()); }

  Promise<T> result;
};

template <class T>
struct TaskCoroutine : TaskCoroutineBase<T> {
  void return_value(T value) const { this->result.Complete(std::move(value)); }
};

template <>
struct TaskCoroutine<void> : TaskCoroutineBase<void> {
  void return_void() const { result.Complete(); }
};

}  // namespace detail

// A result that comes later. As a coroutine it starts at once and, unlike a Job, has no owner: it runs until it ends
// or the engine does, whether or not anyone keeps the Task. So it suits services that live as long as the engine; a
// component uses a Job, which may await tasks. A failure is raised in whoever awaits it, or else logged.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskCoroutine<T>;

  bool IsDone() const { return state_->IsDone(); }
  bool HasFailed() const { return state_->HasFailed(); }
  // Raises the task's failure, or a logic error while it is not done.
  T Result() const {
    state_->ExpectSuccess();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) const { state_->AddWaiter(waiter); }
  T await_resume() const { return Result(); }

 private:
  friend class Promise<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
