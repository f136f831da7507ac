#pragma once

#include "engine/ui/visual.h"

namespace engine {

// Fades a whole subtree, and decides whether it answers to the pointer. Groups inside groups multiply.
class AlphaGroup : public Visual {
 public:
  AlphaGroup() : Visual(Role::AlphaGroup) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // Clamped to 0..1.

  // False shows the controls below as disabled; they still stop the pointer.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether every enabled group on and above the node is interactable.
  static bool AllowsInteraction(const Node& node);

  bool catchesPointer = true;  // False lets the pointer through the whole subtree.

 private:
  float alpha_ = 1;
  bool interactable_ = true;
};

// For a component that shows whether it can be used: told when a group above it is switched.
class InteractionListener {
 public:
  virtual void OnInteractionChanged() = 0;

 protected:
  ~InteractionListener() = default;
};

}  // namespace engine
