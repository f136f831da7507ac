#include "framework/routine/k_routine.h"

namespace Corvane::KRoutine {

void KRoutine::Step(double delta) {
  delta_ = delta;
  if (current_ && current_->Wait(YieldInstruction::StepTime(delta))) return;
  current_ = nullptr;
  Enumerator body = enumerator_;
  state_ = body.MoveNext();
  if (state_) current_ = body.TakeCurrent();
}

void KRoutine::Release() {
  enumerator_ = {};
  current_ = nullptr;
}

}  // namespace Corvane::KRoutine
