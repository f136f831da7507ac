#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

// Settings that take effect only once the scene runs.
namespace Corvane::SingleComponent {

// Keeps a component enabled exactly while another node is active or, with `reversal`, while it is not.
class RunningComponentEnableFollow : public engine::Component {
 public:
  // Sits on the followed node and reports for it.
  class WaitAciveChangeClass : public engine::Component {
   public:
    engine::Event<bool> OnActiveChanged;

   private:
    void OnEnable() override { OnActiveChanged(true); }
    void OnDisable() override { OnActiveChanged(false); }
  };

  engine::Ref<engine::Node> FollowObj;
  bool reversal = false;
  engine::Ref<engine::Component> Component;

 private:
  void OnCreate() override;
  void Follow(bool active);
};

// Disables components that are there only to help with authoring.
class RunningHiddenComponent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Component>> behaviours;

 private:
  void OnCreate() override;
};

// Gives the image on its node the size of its sprite.
class RunningSetImageNativeSize : public engine::Component {
  void OnStart() override;
};

}  // namespace Corvane::SingleComponent

using RunningComponentEnableFollow = Corvane::SingleComponent::RunningComponentEnableFollow;
using RunningHiddenComponent = Corvane::SingleComponent::RunningHiddenComponent;
using RunningSetImageNativeSize = Corvane::SingleComponent::RunningSetImageNativeSize;
