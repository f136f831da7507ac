/*
 * Applies settings at run time: one component follows another node's activity through a reporter
 * placed on it, the others act once.
 */
#include "widgets/behaviours/running_components.h"

#include "engine/ui/image.h"

namespace Corvane::SingleComponent {

void RunningComponentEnableFollow::OnCreate() {
  if (!FollowObj) return;
  // Applied at once, as the subscription brings only later changes.
  Follow(FollowObj->IsActiveInHierarchy());
  FollowObj->GetOrAdd<WaitAciveChangeClass>().OnActiveChanged.Subscribe(*this, &RunningComponentEnableFollow::Follow);
}

void RunningComponentEnableFollow::Follow(bool active) {
  // With reversal set, an active node gives true != true, so the component is disabled.
  if (Component) Component->SetEnabled(active != reversal);
}

void RunningHiddenComponent::OnCreate() {
  for (const auto& behaviour : behaviours) {
    if (behaviour) behaviour->SetEnabled(false);
  }
}

void RunningSetImageNativeSize::OnStart() {
  if (auto* image = GetNode().Get<engine::Image>()) image->SetNativeSize();
}

}  // namespace Corvane::SingleComponent
