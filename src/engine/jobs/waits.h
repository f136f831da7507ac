#pragma once

#include <coroutine>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/jobs/scheduler.h"

// What a Job or a Task can `co_await`, besides another Job, a JobHandle or a Task.
//
// g++ 12 destroys twice a capturing lambda or a braced aggregate that is written inside a co_await expression. Unless
// it holds only references and plain numbers, give it a name on the line before.
namespace engine {

class [[nodiscard]] Wait {
 public:
  // `dueAt`, in game time, when the wait is known to end then and not before: the game may rest until that moment.
  Wait(detail::Wake wake, std::function<bool()> isOver, bool mayPassAtOnce, std::optional<double> dueAt = {})
      : wake_(wake), isOver_(std::move(isOver)), mayPassAtOnce_(mayPassAtOnce), dueAt_(dueAt) {}

  bool await_ready() const { return mayPassAtOnce_ && isOver_(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

 private:
  detail::Wake wake_;
  std::function<bool()> isOver_;
  bool mayPassAtOnce_;
  std::optional<double> dueAt_;
};

// Goes on in the next frame, after the components' frame calls.
Wait NextFrame();
// Goes on once the current frame has been laid out and drawn.
Wait EndOfFrame();
// Scaled time; at least one frame.
Wait Seconds(float seconds);

// Asks `isOver` now and then once a frame; does not wait at all when it already holds.
template <class F>
Wait Until(F&& isOver) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>,
                "capture by reference (the job's locals outlive the wait), or name the lambda first");
  return Wait(detail::Wake::LaterFrame, std::forward<F>(isOver), true);
}

// The same, for a condition that only input can make hold (a key pressed, say): the game may rest while it waits, and
// it is asked in every frame that comes.
template <class F>
Wait UntilInput(F&& isOver) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>,
                "capture by reference (the job's locals outlive the wait), or name the lambda first");
  return Wait(detail::Wake::LaterFrame, std::forward<F>(isOver), true, std::numeric_limits<double>::infinity());
}

// Something in progress that a job can wait on: `co_await` a shared_ptr to it.
class WaitObject {
 public:
  virtual ~WaitObject() = default;
  virtual bool KeepWaiting() const = 0;
};

// Does not wait for a null pointer. Found by argument-dependent lookup from any namespace.
template <std::derived_from<WaitObject> T>
Wait operator co_await(std::shared_ptr<T> object) {
  return Wait(
      detail::Wake::LaterFrame, [object = std::move(object)] { return !object || !object->KeepWaiting(); }, true);
}

}  // namespace engine
