/*
 * Steps one routine: a pending wait is asked first, and the body runs on only once that wait is
 * over.
 */
#include "framework/routine/k_routine.h"

namespace Corvane::KRoutine {

bool KRoutine::Step(double delta) {
  delta_ = delta;
  if (!state_) return false;
  if (current_ && current_->Wait(YieldInstruction::StepTime(delta))) return true;
  current_ = nullptr;
  // This copy keeps the promise alive for TakeCurrent() even if Release() clears enumerator_ while
  // the body runs.
  Enumerator body = enumerator_;
  state_ = body.MoveNext();
  if (state_) current_ = body.TakeCurrent();
  return state_;
}

void KRoutine::Release() {
  enumerator_ = {};
  current_ = nullptr;
}

}  // namespace Corvane::KRoutine
