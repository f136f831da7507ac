/*
 * Keeps a subtree's fade and its usability switch, and acts just on a real change: a new fade asks
 * for a redraw, a flipped switch tells the listeners below.
 */
#include "engine/ui/alpha_group.h"

namespace engine {

void AlphaGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0F, 1.0F);
  if (std::exchange(alpha_, alpha) != alpha) Redraw();
}

void AlphaGroup::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  for (InteractionListener* listener : GetNode().GetAllInChildren<InteractionListener>())
    listener->OnInteractionChanged();
}

bool AlphaGroup::AllowsInteraction(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const AlphaGroup* group = above->Get<AlphaGroup>();
    // A disabled group is passed over, whatever its switch says.
    if (group && group->IsEnabled() && !group->interactable_) return false;
  }
  return true;
}

}  // namespace engine
