#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/jobs/task.h"
#include "framework/routine/yield_instruction.h"

namespace Corvane::KRoutine {

// The body of a routine: a coroutine that does nothing until it is stepped. It may `co_yield` a wait object, another
// routine, an engine::Task, or nullptr for "until the next pass". Copies share one coroutine; the default value is
// none.
class Enumerator {
 public:
  using Yielded = std::shared_ptr<YieldInstruction::IYieldInstruction>;

  struct promise_type {
    Enumerator get_return_object() { return Enumerator(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    // The engine's waits belong to jobs; nothing here would resume them.
    void await_transform() = delete;

    std::suspend_always yield_value(Yielded value) {
      current = std::move(value);
      return {};
    }
    template <class T>
    std::suspend_always yield_value(engine::Task<T> task) {
      return yield_value(std::make_shared<WaitForTask<T>>(std::move(task)));
    }

    Yielded current;
    std::exception_ptr failure;
    bool executing = false;
  };

  Enumerator() = default;
  explicit operator bool() const { return promise_ != nullptr; }
  std::size_t GetHashCode() const { return std::hash<const void*>()(promise_.get()); }

  // Runs on to the next yield and says whether there was one. A failure of the body is raised here and ends it.
  bool MoveNext();
  // What that yield gave.
  Yielded TakeCurrent() { return std::move(promise_->current); }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  template <class T>
  struct WaitForTask : YieldInstruction::IYieldInstruction {
    explicit WaitForTask(engine::Task<T> awaited) : task(std::move(awaited)) {}
    bool Wait(YieldInstruction::StepTime) override { return !task.IsDone(); }
    engine::Task<T> task;
  };

  explicit Enumerator(Coroutine coroutine);

  std::shared_ptr<promise_type> promise_;
};

}  // namespace Corvane::KRoutine
