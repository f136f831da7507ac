/*
 * Runs each chain of coroutines as a fiber. Suspend records where it waits and for what, a pass in
 * the Jobs or EndOfFrame phase resumes the fibers that are due, and Stop destroys the root frame.
 * Ended fibers stay listed until a pass has gone through the list.
 */
#include "engine/jobs/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

using detail::Fiber;
using detail::Wake;

Scheduler::Scheduler() {
  Engine::Current().On(Phase::Jobs).Subscribe([this] { RunPass(Wake::LaterFrame); });
  Engine::Current().On(Phase::EndOfFrame).Subscribe([this] {
    // Counted before the pass: when it goes from 4 to 5, a wait begun earlier in the frame carries
    // 4 and is due, while one begun within the pass carries 5 and is left for the next frame.
    ++frameEnds_;
    RunPass(Wake::EndOfFrame);
  });
  Engine::Current().AddRestCheck([this] { return SecondsAtRest(); });
}

std::shared_ptr<Fiber> Scheduler::Adopt(std::coroutine_handle<> coroutine) {
  auto fiber = std::make_shared<Fiber>();
  fiber->root = fiber->resumePoint = coroutine;
  return fibers_.emplace_back(std::move(fiber));
}

void Scheduler::Resume(std::shared_ptr<Fiber> fiber) {
  if (fiber->ended) return;
  fiber->isOver = nullptr;
  fiber->dueAt.reset();
  fiber->executing = true;
  // A running fiber may start or wake another, so these calls nest and the outer fiber is put back
  // afterwards.
  Fiber* const interrupted = std::exchange(executing_, fiber.get());
  fiber->resumePoint.resume();
  executing_ = interrupted;
  fiber->executing = false;
  // A Stop made during the run could only mark the fiber; its frame is destroyed here.
  if (fiber->ended || fiber->root.done()) Stop(*fiber);
}

Fiber& Scheduler::Suspend(std::coroutine_handle<> resumePoint, Wake wake, std::function<bool()> isOver) {
  if (!executing_) throw std::logic_error("only a Job or a Task can wait on the engine");
  executing_->resumePoint = resumePoint;
  executing_->wake = wake;
  executing_->isOver = std::move(isOver);
  executing_->dueAt.reset();
  executing_->waitingSince = Stamp(wake);
  return *executing_;
}

void Scheduler::Stop(Fiber& fiber) {
  fiber.ended = true;
  if (fiber.executing || !fiber.root) return;
  fiber.isOver = nullptr;
  // Cleared before the destruction, so that a local's destructor which stops the fiber again finds
  // nothing left to destroy.
  std::exchange(fiber.root, nullptr).destroy();
}

void Scheduler::StopEverything() {
  // Those destructors may also start new jobs, which land in the emptied list and need another
  // round.
  while (!fibers_.empty()) {
    for (const auto& fiber : std::exchange(fibers_, {})) Stop(*fiber);
  }
}

std::size_t Scheduler::RunningCount() const {
  return std::ranges::count_if(fibers_, [](const auto& fiber) { return !fiber->ended; });
}

void Scheduler::RunPass(Wake wake) {
  // By index, since a resumed fiber may adopt others and so move the vector's storage.
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (IsDue(*fibers_[i], wake)) Resume(fibers_[i]);
  }
  std::erase_if(fibers_, [](const auto& fiber) { return fiber->ended; });
}

bool Scheduler::IsDue(Fiber& fiber, Wake wake) const {
  if (fiber.ended || fiber.wake != wake || fiber.waitingSince == Stamp(wake)) return false;
  if (!fiber.isOver) return true;

  // The condition lives in the coroutine's frame, which must outlast the call even if the call stops the job.
  bool over = false;
  fiber.executing = true;
  try {
    over = fiber.isOver();
  } catch (...) {
    LogCurrentException();
    fiber.ended = true;
  }
  fiber.executing = false;
  if (fiber.ended) Stop(fiber);
  return over;
}

double Scheduler::SecondsAtRest() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& fiber : fibers_) {
    // A signal wakes a fiber from outside the frames; every other wait is looked at each frame.
    if (fiber->ended || fiber->wake == Wake::Signal) continue;
    // Without a known time the condition must be asked in the next frame, so there is no rest.
    if (!fiber->dueAt) return 0;
    due = std::min(due, *fiber->dueAt);
  }
  return Engine::SecondsUntil(due);
}

std::int64_t Scheduler::Stamp(Wake wake) const { return wake == Wake::EndOfFrame ? frameEnds_ : Time::Frame(); }

}  // namespace engine
