#include "engine/jobs/waits.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  Slot<Scheduler>().Suspend(waiter, wake_, std::move(isOver_)).dueAt = dueAt_;
}

Wait NextFrame() { return Wait(detail::Wake::LaterFrame, nullptr, false); }

Wait EndOfFrame() { return Wait(detail::Wake::EndOfFrame, nullptr, false); }

Wait Seconds(float seconds) {
  // Sixty frames of 1/60 s are a second, whichever way their rounding went.
  constexpr double Rounding = 1e-5;
  const double due = Time::Elapsed() + seconds - Rounding;
  return Wait(
      detail::Wake::LaterFrame, [due] { return !(Time::Elapsed() < due); }, false, due);
}

}  // namespace engine
