/*
 * Keeps a list of routines for each owner and steps them in frame passes or fixed-step passes,
 * according to each routine's flag. Starting a routine lists it and steps it once at once, while
 * stopping only marks it. A later pass of either kind takes a finished or stopped routine off the
 * list and releases its body. An owner's entry is dropped when two passes in a row find it empty,
 * and its next start calls Init() again.
 */
#include "framework/routine/k_routine_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "framework/diagnostics/argument_null_exception.h"

namespace Corvane::KRoutine {
namespace {

using ExceptionCheck::ArgumentNullException;

// The same text is built at start and at stop, so that the two can be compared: ComName() "Door",
// ComHash() 7 and body "Open" give "Door(7)_Open".
std::string NameOf(const KRoutineExtensions::Owner& owner, std::string_view body) {
  ArgumentNullException::CheckNull(owner);
  return fmt::format("{0}({1})_{2}", owner->ComName(), owner->ComHash(), body);
}

}  // namespace

KRoutineExtensions::~KRoutineExtensions() {
  // The map is emptied before any body is released, so code that runs while bodies are destroyed
  // cannot disturb this loop.
  for (const auto& [owner, entry] : std::exchange(owners_, {})) {
    for (const KRoutinePtr& routine : entry.routines) routine->Release();
  }
}

KRoutineExtensions& KRoutineExtensions::Instance() { return engine::Slot<KRoutineExtensions>(); }
double KRoutineExtensions::Delta() { return Instance().delta_; }
double KRoutineExtensions::PhysicsDelta() { return Instance().physicsDelta_; }

KRoutinePtr KRoutineExtensions::StartRoutine(const Owner& owner, Enumerator enumerator) {
  // The hash has to be read before the enumerator is moved away. NameOf() also rejects a null
  // owner before the error text below uses it.
  std::string name = NameOf(owner, std::to_string(enumerator.GetHashCode()));
  if (!enumerator) throw std::invalid_argument(fmt::format("[{}],不能启动空携程", owner->ComFullClassName()));
  return Instance().AddKRoutine(owner, std::move(name), std::move(enumerator));
}

KRoutinePtr KRoutineExtensions::StartRoutine(const Owner& owner, std::string_view enumeratorName,
                                             std::vector<std::any> datas) {
  std::string name = NameOf(owner, enumeratorName);
  Enumerator enumerator = owner->GetEnumeratorByName(enumeratorName, std::move(datas));
  return enumerator ? Instance().AddKRoutine(owner, std::move(name), std::move(enumerator)) : nullptr;
}

void KRoutineExtensions::StopRoutine(const Owner& owner, const Enumerator& enumerator) {
  StopRoutine(owner, std::to_string(enumerator.GetHashCode()));
}

void KRoutineExtensions::StopRoutine(const Owner& owner, std::string_view enumeratorName) {
  for (const KRoutinePtr& routine : RoutinesOf(owner)) {
    if (routine->RoutineName() == NameOf(owner, enumeratorName)) routine->CloseRoutine();
  }
}

void KRoutineExtensions::StopRoutine(const Owner& owner, const KRoutinePtr& task) {
  // Only a routine that this owner lists is closed; a null task is never listed and so is ignored.
  if (std::ranges::count(RoutinesOf(owner), task) > 0) task->CloseRoutine();
}

std::vector<KRoutinePtr> KRoutineExtensions::RoutinesOf(const Owner& owner) {
  const OwnerEntry* entry = Instance().owners_.Find(owner);
  return entry ? entry->routines : std::vector<KRoutinePtr>();
}

bool KRoutineExtensions::IsIdle() {
  // A routine that is over but still listed keeps this false until a pass has removed it.
  return std::ranges::all_of(Instance().owners_, [](const auto& entry) { return entry.second.routines.empty(); });
}

void KRoutineExtensions::RunningFrame(double delta) { Instance().RunPass(Instance().delta_ = delta, false); }

void KRoutineExtensions::RunningFramePhysics(double delta) {
  Instance().RunPass(Instance().physicsDelta_ = delta, true);
}

KRoutinePtr KRoutineExtensions::AddKRoutine(const Owner& owner, std::string routineName, Enumerator enumerator) {
  if (owners_.try_emplace(owner).second) owner->Init();
  const auto routine = std::make_shared<KRoutine>(owner, std::move(routineName), std::move(enumerator));
  // Listed before its first step, so a body that stops its owner's routines there reaches itself
  // too, and one that throws there is still removed by later passes.
  owners_[owner].routines.push_back(routine);
  routine->Step(delta_);
  return routine;
}

void KRoutineExtensions::RunPass(double delta, bool physics) {
  // The turns are fixed first, so that what a step starts waits for the next pass.
  std::vector<std::pair<Owner, std::vector<KRoutinePtr>>> turns;
  for (auto& [owner, entry] : owners_) turns.emplace_back(owner, entry.routines);
  for (const auto& [owner, routines] : turns) {
    // If one pass finds the list empty, the flag turns true and the entry stays; if the next finds
    // it empty again, the entry goes. A routine listed in between sets the flag back to false.
    const bool emptyBefore = std::exchange(owners_.at(owner).foundEmpty, routines.empty());
    if (emptyBefore && routines.empty()) owners_.erase(owner);
  }
  for (const auto& [owner, routines] : turns) RunTurn(owner, routines, delta, physics);
}

void KRoutineExtensions::RunTurn(const Owner& owner, const std::vector<KRoutinePtr>& routines, double delta,
                                 bool physics) {
  for (const KRoutinePtr& routine : routines) {
    if (owner->IsGone()) routine->CloseRoutine();
    try {
      if (!routine->IsOver() && routine->RunningAtPhysics() == physics) routine->Step(delta);
    } catch (...) {
      continue;  // Its body has ended, which its next step finds out.
    }
    if (!routine->IsOver()) continue;
    // The entry is looked up anew because steps can change the map. The turn's own copy of the
    // list keeps the routine alive for Release().
    if (OwnerEntry* entry = owners_.Find(owner)) std::erase(entry->routines, routine);
    routine->Release();
  }
}

}  // namespace Corvane::KRoutine
