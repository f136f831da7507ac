/*
 * Lets engine components own routines and feeds the scheduler its frame and fixed steps from a
 * persistent component. Each owning component has one wrapper, kept in a map shared through an
 * engine slot; starting creates or reuses it, while stopping by name only looks it up. On entering
 * the scheduler, the wrapper puts a listener on the component's node. When that listener is
 * destroyed, the wrapper leaves the map and its routines are closed.
 */
#include "framework/routine/stage_manager_extend.h"

#include <boost/core/demangle.hpp>
#include <unordered_map>

#include "engine/core/time.h"
#include "framework/routine/k_routine_extensions.h"
#include "framework/scene/host.h"

namespace Corvane::KRoutine::StageManagerExtend {
namespace {

using namespace engine;

// Drives the scheduler's passes.
class StageManagerExtendComp : public PersistentComponent {
 public:
  static StageManagerExtendComp& CheckBindObj() { return Host<StageManagerExtendComp>({}); }

 protected:
  void OnFrame() override { KRoutineExtensions::RunningFrame(Time::Delta()); }
  void OnFixedStep() override { KRoutineExtensions::RunningFramePhysics(Time::FixedDelta); }
  bool AtRest() const override { return KRoutineExtensions::IsIdle(); }
};

class StageKRoutineListenDestroyComp : public Component {
 public:
  Event<> OnDestroyed;

 protected:
  void OnDestroy() override { OnDestroyed(); }
};

// An engine component as the owner of routines.
class StageComponent : public KComponent, public Object {
 public:
  explicit StageComponent(Component& component) : component_(component) {}

  // The wrapper can outlive its component, so name, hash and path fall back to fixed values. While
  // the component lives, typeid gives its dynamic type.
  std::string ComName() const override {
    return component_ ? boost::core::demangle(typeid(*component_).name()) : "null";
  }
  int ComHash() const override { return component_ ? static_cast<int>(std::hash<ComponentRef>()(component_)) : 0; }
  std::string ComFullClassName() const override {
    return component_ ? component_->GetNode().name + "." + ComName() : "null";
  }
  // Once the component is gone the view is withheld, and a start by name then yields no routine
  // instead of using a stale address.
  ReflectionTools::ObjectView Target() override { return component_ ? view : ReflectionTools::ObjectView(); }
  bool IsGone() const override { return !component_; }

  void Init() override {
    // Init() runs again whenever the owner re-enters the scheduler; this check keeps it from
    // adding a second listener.
    if (listener_ || !component_) return;
    listener_ = component_->GetNode().Add<StageKRoutineListenDestroyComp>();
    listener_->OnDestroyed.Subscribe(*this, &StageComponent::ListenDestroy);
  }

  ReflectionTools::ObjectView view;

 private:
  void ListenDestroy();

  ComponentRef component_;
  Ref<StageKRoutineListenDestroyComp> listener_;
};

struct Wrappers {
  std::unordered_map<ComponentRef, std::shared_ptr<StageComponent>> byComponent;
};

void StageComponent::ListenDestroy() {
  // The extracted node holds the wrapper, and so this very object, alive until the loop has closed
  // its routines.
  const auto self = Slot<Wrappers>().byComponent.extract(component_);
  if (self.empty()) return;
  for (const KRoutinePtr& routine : KRoutineExtensions::RoutinesOf(self.mapped())) routine->CloseRoutine();
}

std::shared_ptr<StageComponent> GetOrCreateComponent(Component& component) {
  // The driver has to exist before a routine starts, since its events run the passes.
  StageManagerExtendComp::CheckBindObj();
  auto& wrappers = Slot<Wrappers>().byComponent;
  if (const auto found = wrappers.find(component); found != wrappers.end()) return found->second;
  // No listener hears of a component that is removed from its node, or of a node that was never active.
  std::erase_if(wrappers, [](const auto& entry) { return entry.second->IsGone(); });
  return wrappers[component] = std::make_shared<StageComponent>(component);
}

// Both functions are taken by value so that they live in the coroutine frame across yields.
// Without a check, the routine ends and the callback is not called.
Enumerator WaitFunc(std::function<bool()> checkFunc, std::function<void()> overCallback) {
  if (!checkFunc) co_return;
  while (!checkFunc()) co_yield nullptr;
  if (overCallback) overCallback();
}

}  // namespace

KRoutinePtr StartKRoutine(const ComponentRef& component, Enumerator enumerator) {
  if (!component) return nullptr;
  return KRoutineExtensions::StartRoutine(GetOrCreateComponent(*component), std::move(enumerator));
}

KRoutinePtr detail::StartByName(Component& component, ReflectionTools::ObjectView view, std::string_view enumeratorName,
                                std::vector<std::any> datas) {
  const auto owner = GetOrCreateComponent(component);
  // Set at each start by name, because a wrapper made for a ready enumerator has no view yet and
  // the lookup that follows needs one.
  owner->view = view;
  return KRoutineExtensions::StartRoutine(owner, enumeratorName, std::move(datas));
}

void StopKRoutine(const ComponentRef&, const KRoutinePtr& task) {
  if (task) task->CloseRoutine();
}

void StopKRoutine(const ComponentRef& component, std::string_view enumeratorName) {
  const auto& wrappers = Slot<Wrappers>().byComponent;
  const auto found = wrappers.find(component);
  // A component without a wrapper has nothing to stop, so none is created here.
  if (found != wrappers.end()) KRoutineExtensions::StopRoutine(found->second, enumeratorName);
}

KRoutinePtr WaitKRoutine(const ComponentRef&, std::function<bool()> checkFunc, std::function<void()> overCallback) {
  // The driver is the owner, which is why the target's end does not matter. Starting steps the
  // body at once, so a check that already holds calls back before this returns.
  return StartKRoutine(StageManagerExtendComp::CheckBindObj(), WaitFunc(std::move(checkFunc), std::move(overCallback)));
}

}  // namespace Corvane::KRoutine::StageManagerExtend
