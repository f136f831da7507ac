/*
 * Connects the framework's tween manager to a frame driver. The first call of Instance creates
 * both; from then on the driver's update event leads to Tick, which runs the roster's passes, and
 * its destroy event leads to Retire, which empties the slot.
 */
#include "ui_anim/tween/tween_manager.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "ui_anim/tween/tweener.h"

namespace Corvane::Tween {

using namespace engine;

TweenManager& TweenManager::Instance() {
  auto& instance = Slot<std::shared_ptr<TweenManager>>();
  if (!instance) {
    instance.reset(new TweenManager);
    instance->SetAutoManager(UpdateManager::StageUpdateManager::Create());
  }
  return *instance;
}

void TweenManager::AddTween(Tweener<>& tween) { roster_.Add(tween); }

void TweenManager::RemoveTween(Tweener<>& tween) { roster_.Remove(tween); }

// The sequence steps the tween itself from here on, so a plain removal would not do: the manager
// must stop counting it as running at once.
void TweenManager::RemoveTweenBySequence(Tweener<>& tween) { roster_.HandOver(tween); }

void TweenManager::SetAutoManager(IUpdateManager& driver) {
  // Replacing the link drops the subscriptions to an earlier driver, so that two drivers never
  // tick one manager.
  driverLink_ = std::make_unique<Object>();
  driver.Init(*this);
  driver.OnDestroyHandle.Subscribe(*driverLink_, [this] { Retire(); });
  driver.OnUpdateHandle.Subscribe(*driverLink_, [this](float deltaTime) { Tick(deltaTime); });
}

void TweenManager::Tick(float deltaTime) {
  const auto keptAlive = shared_from_this();  // A handler may destroy the driver.
  roster_.UpdatePass(deltaTime);
  roster_.RemoveAndStart();
}

// When this happens inside a tick, the pointer held there keeps the manager alive until both
// passes are over.
void TweenManager::Retire() { Slot<std::shared_ptr<TweenManager>>().reset(); }

namespace UpdateManager {

IUpdateManager& StageUpdateManager::Create() { return Node::Create("TweenManager").Add<StageUpdateManager>(); }

void StageUpdateManager::Init(TweenManager& manager) {
  GetNode().KeepAcrossScenes();
  manager_ = manager;
}

void StageUpdateManager::OnFrame() { OnUpdateHandle(Time::Delta()); }

}  // namespace UpdateManager
}  // namespace Corvane::Tween
