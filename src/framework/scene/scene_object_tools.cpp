/*
 * Removes listeners from a node's event trigger, for one kind of event or for all; a node without
 * a trigger is left as it is and gets none.
 */
#include "framework/scene/scene_object_tools.h"

namespace Corvane::Tools::SceneObjectTools {

using namespace engine;

Node* ClearEventTrigger(const Ref<Node>& targetObj, EventTriggerType eventTriggerType) {
  if (auto* trigger = targetObj ? targetObj->Get<EventTrigger>() : nullptr) trigger->On(eventTriggerType).Clear();
  return targetObj.Get();
}

Node* ClearEventTrigger(const Ref<Node>& targetObj) {
  if (auto* trigger = targetObj ? targetObj->Get<EventTrigger>() : nullptr) trigger->Clear();
  return targetObj.Get();
}

}  // namespace Corvane::Tools::SceneObjectTools
