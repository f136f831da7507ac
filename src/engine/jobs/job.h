#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/jobs/waits.h"

namespace engine {

// Work that spans frames, written as a coroutine. A Job does nothing until it is handed to Component::StartJob, or
// awaited by another job: then it runs as a part of that job, stops with it, and its failure is raised there.
// A failure that reaches the top is logged and ends the job. Parameters go by value.
class [[nodiscard]] Job {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct ReturnToParent {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Job get_return_object() { return Job(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    std::coroutine_handle<> parent;
    std::exception_ptr failure;
  };

  Job(Job&& other) noexcept : coroutine_(other.Release()) {}
  ~Job();

  bool await_ready() const noexcept { return !coroutine_ || coroutine_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const;

 private:
  friend class Component;
  explicit Job(Coroutine coroutine) : coroutine_(coroutine) {}
  Coroutine Release() { return std::exchange(coroutine_, nullptr); }

  Coroutine coroutine_;
};

// A started job, seen from outside. Dropping the handle does not stop the job; awaiting it waits until the job has
// ended or was stopped.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool IsRunning() const;
  // The job's locals are destroyed at once; a job that stops itself first runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::Fiber> fiber_;
};

}  // namespace engine
