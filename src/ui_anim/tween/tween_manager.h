#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui_anim/tween/body/run.h"

namespace Corvane::Tween {

class TweenManager;
template <class T = void>
class Tweener;

// Where the manager's frames come from.
class IUpdateManager {
 public:
  engine::Event<IUpdateManager&> OnDestroyHandle;
  engine::Event<float> OnUpdateHandle;  // With the frame's seconds.

  virtual void Init(TweenManager& manager) = 0;

 protected:
  ~IUpdateManager() = default;
};

// Owns the framework's tweens until they end. In each tick it steps the running ones, lets go of those that have ended,
// and starts the new ones, which so take their first step in the tick after. It lasts as long as its frame driver;
// when that is destroyed its tweens are dropped without a word, and the next Instance is a new manager.
class TweenManager : public engine::Object, public std::enable_shared_from_this<TweenManager> {
 public:
  static TweenManager& Instance();

  void AddTween(Tweener<>& tween);  // Unless it has completed.
  void RemoveTween(Tweener<>& tween);

  // Takes the frames from `driver` from now on.
  void SetAutoManager(IUpdateManager& driver);
  // No tween waits, runs or is about to leave: the frames would find nothing to do.
  bool IsIdle() const { return roster_.IsEmpty(); }

 private:
  friend class SequenceTweener;

  TweenManager() = default;
  void RemoveTweenBySequence(Tweener<>& tween);
  void Tick(float deltaTime);
  void Retire();

  body::Roster roster_;
  std::unique_ptr<engine::Object> driverLink_;  // Owns the subscriptions to the current driver.
};

namespace UpdateManager {

// The usual frame driver: a component on an object of its own, which survives scene changes.
class StageUpdateManager : public engine::Component, public IUpdateManager {
 public:
  static IUpdateManager& Create();

  void Init(TweenManager& manager) override;
  TweenManager* GetTweenManager() const { return manager_.Get(); }

 private:
  void OnFrame() override;
  bool AtRest() const override { return !manager_ || manager_->IsIdle(); }
  void OnDestroy() override { OnDestroyHandle(*this); }

  engine::Ref<TweenManager> manager_;
};

}  // namespace UpdateManager
}  // namespace Corvane::Tween
