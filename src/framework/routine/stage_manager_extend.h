#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/reflection/type_of.h"
#include "framework/routine/k_routine.h"

// Runs routines on behalf of engine components, and drives the scheduler from a node that outlasts the scene. Unlike
// jobs, these routines go on while their component is inactive; they stop when it is destroyed.
namespace Corvane::KRoutine::StageManagerExtend {

using ComponentRef = engine::Ref<engine::Component>;

// Null for an absent component.
KRoutinePtr StartKRoutine(const ComponentRef& component, Enumerator enumerator);

namespace detail {
KRoutinePtr StartByName(engine::Component& component, ReflectionTools::ObjectView view, std::string_view enumeratorName,
                        std::vector<std::any> datas);
}

// Starts one of the component's described methods.
template <std::derived_from<engine::Component> T>
KRoutinePtr StartKRoutine(T* component, std::string_view enumeratorName, std::vector<std::any> datas = {}) {
  if (!component || !component->IsAlive()) return nullptr;
  return detail::StartByName(*component, ReflectionTools::RuntimeViewOf(*component), enumeratorName, std::move(datas));
}

void StopKRoutine(const ComponentRef& component, const KRoutinePtr& task);
void StopKRoutine(const ComponentRef& component, std::string_view enumeratorName);

// Asks `checkFunc` now and in every frame, and calls back once it holds. The wait does not end with `target`.
KRoutinePtr WaitKRoutine(const ComponentRef& target, std::function<bool()> checkFunc,
                         std::function<void()> overCallback);

}  // namespace Corvane::KRoutine::StageManagerExtend
