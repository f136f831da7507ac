#pragma once

#include <chrono>
#include <memory>

namespace Corvane::KRoutine::YieldInstruction {

using StepTime = std::chrono::duration<double>;

// Something that a routine yields in order to wait on it.
class IYieldInstruction {
 public:
  virtual ~IYieldInstruction() = default;

  // Asked once at each step of the waiter; true while that must go on waiting.
  virtual bool Wait(StepTime delta) = 0;
};

// Goes on in the n-th pass from now, at the earliest in the next.
class RoutineWaitFrame : public IYieldInstruction {
 public:
  static std::shared_ptr<RoutineWaitFrame> Wait(int frame) {
    auto wait = std::make_shared<RoutineWaitFrame>();
    wait->WaitFrame = frame;
    return wait;
  }

  bool Wait(StepTime) override { return WaitFrame > 0 && --WaitFrame > 0; }

  int WaitFrame = 0;
};

// Goes on once the step times add up to so many seconds.
class RoutineWaitTime : public IYieldInstruction {
 public:
  static std::shared_ptr<RoutineWaitTime> Wait(double seconds) {
    auto wait = std::make_shared<RoutineWaitTime>();
    wait->WaitEndTIme = seconds;
    return wait;
  }

  bool Wait(StepTime delta) override { return (WaitEndTIme -= delta.count()) > 0; }

  double WaitEndTIme = 0;  // What is left.
};

}  // namespace Corvane::KRoutine::YieldInstruction
