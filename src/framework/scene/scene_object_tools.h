#pragma once

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/pointer/event_trigger.h"

// Wires pointer events of a node to listeners. Each function answers with the node; an absent one is nothing to do.
namespace Corvane::Tools::SceneObjectTools {

using EventTriggerType = engine::PointerEvent::Kind;

// `eventCallBack` is whatever Event::Subscribe takes: a function, or an owner and a function or method.
template <class... Callback>
engine::Node* SetEventTrigger(const engine::Ref<engine::Node>& targetObj, EventTriggerType eventTriggerType,
                              Callback&&... eventCallBack) {
  if (!targetObj) return nullptr;
  targetObj->GetOrAdd<engine::EventTrigger>().On(eventTriggerType).Subscribe(std::forward<Callback>(eventCallBack)...);
  return targetObj.Get();
}

template <class Method>
engine::Node* RemoveEventTrigger(const engine::Ref<engine::Node>& targetObj, EventTriggerType eventTriggerType,
                                 const engine::Object& owner, Method eventCallBack) {
  auto* trigger = targetObj ? targetObj->Get<engine::EventTrigger>() : nullptr;
  if (trigger) trigger->On(eventTriggerType).Unsubscribe(owner, eventCallBack);
  return targetObj.Get();
}

engine::Node* ClearEventTrigger(const engine::Ref<engine::Node>& targetObj, EventTriggerType eventTriggerType);
engine::Node* ClearEventTrigger(const engine::Ref<engine::Node>& targetObj);  // Of every kind.

}  // namespace Corvane::Tools::SceneObjectTools
