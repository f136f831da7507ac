/*
 * Puts a copy of a panel template under a canvas and keeps it only if it carries a
 * RunningUIEditorManager.
 */
#include "widgets/behaviours/development_hooks.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/object_template.h"
#include "engine/ui/canvas.h"

using namespace engine;

void RunningUIEditorManager::Show() {
  const Canvas* canvas = Scene::Instance().Find<Canvas>();
  // Without a canvas nothing is loaded, so one null check covers both cases.
  const auto panel = canvas ? Resources::Load<ObjectTemplate>("RunningEditorManagerPanel") : nullptr;
  if (!panel) return;
  Node& instance = panel->Instantiate(&canvas->GetNode());
  if (!instance.Get<RunningUIEditorManager>()) instance.Destroy();
}
