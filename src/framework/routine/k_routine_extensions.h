#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/routine/k_routine.h"

namespace Corvane::KRoutine {

// The framework's own scheduler of routines, independent of the engine's jobs. It steps nothing by itself: someone
// has to run its passes, as StageManagerExtend does. Owners take their turns in the order in which they came.
class KRoutineExtensions {
 public:
  using Owner = std::shared_ptr<KComponent>;

  ~KRoutineExtensions();

  // The routine runs up to its first yield inside the call, where a failure is raised; later failures end it silently.
  static KRoutinePtr StartRoutine(const Owner& owner, Enumerator enumerator);
  // Starts a method of the owner's target; null when there is no target or the method gives no enumerator.
  static KRoutinePtr StartRoutine(const Owner& owner, std::string_view enumeratorName,
                                  std::vector<std::any> datas = {});

  static void StopRoutine(const Owner& owner, const Enumerator& enumerator);
  static void StopRoutine(const Owner& owner, std::string_view enumeratorName);  // All that were started by it.
  static void StopRoutine(const Owner& owner, const KRoutinePtr& task);

  // The owner's routines in the order of their start. One that is over stays listed until a pass meets it.
  static std::vector<KRoutinePtr> RoutinesOf(const Owner& owner);

  // No routine is waiting to be stepped.
  static bool IsIdle();
  static void RunningFrame(double delta);
  static void RunningFramePhysics(double delta);
  static double Delta();
  static double PhysicsDelta();

 private:
  struct OwnerEntry {
    std::vector<KRoutinePtr> routines;
    bool foundEmpty = false;  // By the previous pass.
  };

  static KRoutineExtensions& Instance();
  KRoutinePtr AddKRoutine(const Owner& owner, std::string routineName, Enumerator enumerator);
  void RunPass(double delta, bool physics);
  void RunTurn(const Owner& owner, const std::vector<KRoutinePtr>& routines, double delta, bool physics);

  engine::OrderedMap<Owner, OwnerEntry> owners_;
  double delta_ = 0;
  double physicsDelta_ = 0;
};

}  // namespace Corvane::KRoutine
