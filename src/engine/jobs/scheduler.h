#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace detail {

// What ends a wait.
enum class Wake { LaterFrame, EndOfFrame, Signal };

// One started job or task, together with the chain of child jobs that it is awaiting.
struct Fiber : std::enable_shared_from_this<Fiber> {
  std::coroutine_handle<> root;         // Owned. Destroying it unwinds the whole chain.
  std::coroutine_handle<> resumePoint;  // The innermost coroutine of the chain.
  Wake wake = Wake::Signal;
  std::function<bool()> isOver;  // A further condition on the wake, when set.
  std::optional<double> dueAt;   // Game time before which `isOver` cannot hold, where that is known.
  std::int64_t waitingSince = 0;
  bool executing = false;
  bool ended = false;
};

}  // namespace detail

// Resumes waiting jobs and tasks, in the order in which they were started. Game code never needs it: it starts jobs
// on components and awaits what waits.h offers.
class Scheduler {
 public:
  Scheduler();

  // Takes a coroutine that has not begun; Resume runs it up to its first wait.
  std::shared_ptr<detail::Fiber> Adopt(std::coroutine_handle<> coroutine);
  void Resume(std::shared_ptr<detail::Fiber> fiber);
  // Parks the executing fiber at `resumePoint`.
  detail::Fiber& Suspend(std::coroutine_handle<> resumePoint, detail::Wake wake, std::function<bool()> isOver = {});
  // A fiber that stops itself runs on to its next wait.
  static void Stop(detail::Fiber& fiber);
  void StopEverything();

  std::size_t RunningCount() const;

 private:
  void RunPass(detail::Wake wake);
  bool IsDue(detail::Fiber& fiber, detail::Wake wake) const;
  // When the next frame is needed by a waiting fiber (see Engine::AddRestCheck).
  double SecondsAtRest() const;
  std::int64_t Stamp(detail::Wake wake) const;

  std::vector<std::shared_ptr<detail::Fiber>> fibers_;
  detail::Fiber* executing_ = nullptr;
  std::int64_t frameEnds_ = 0;
};

}  // namespace engine
