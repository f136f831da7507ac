#pragma once

#include <memory>
#include <string>

#include "framework/routine/enumerator.h"
#include "framework/routine/k_component.h"

namespace Corvane::KRoutine {

// One started routine. KRoutineExtensions makes and steps it; yielding it waits until it has ended or was stopped.
class KRoutine : public YieldInstruction::IYieldInstruction {
 public:
  KRoutine(const std::shared_ptr<KComponent>& owner, std::string routineName, Enumerator enumerator)
      : owner_(owner), name_(std::move(routineName)), enumerator_(std::move(enumerator)) {}

  std::shared_ptr<KComponent> Owner() const { return owner_.lock(); }
  const std::string& RoutineName() const { return name_; }
  bool State() const { return state_; }      // False once its body has ended.
  bool Removed() const { return removed_; }  // True once it was stopped.
  bool IsOver() const { return !state_ || removed_; }
  double Delta() const { return delta_; }  // The time of its latest step.
  const Enumerator::Yielded& CurrentData() const { return current_; }

  // Whether the fixed steps drive it rather than the frames.
  bool RunningAtPhysics() const { return physics_; }
  void SetPhysics(bool physics) { physics_ = physics; }

  // It is never stepped again. A routine that stops itself runs on to its next yield.
  void CloseRoutine() { removed_ = true; }

  bool Wait(YieldInstruction::StepTime) override { return !IsOver(); }

  // Waits on, or runs the body on to its next yield; false once the body has ended. The passes make this call, and
  // whoever drives a routine by hand can make it too. A stopped routine is stepped all the same.
  bool Step(double delta);

 private:
  friend class KRoutineExtensions;
  // Lets go of the body and of what it waited on, either of which may hold this routine.
  void Release();

  std::weak_ptr<KComponent> owner_;
  std::string name_;
  Enumerator enumerator_;
  Enumerator::Yielded current_;
  double delta_ = 0;
  bool physics_ = false;
  bool state_ = true;
  bool removed_ = false;
};

using KRoutinePtr = std::shared_ptr<KRoutine>;

}  // namespace Corvane::KRoutine
