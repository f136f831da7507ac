#pragma once

#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Something that the player operates. It knows whether it can be used, shows that and the pointer's presence by
// tinting a graphic, and can hold the keyboard. Even when it cannot be used it keeps presses and clicks from climbing.
class Control : public Component, public PointerHandler, public InteractionListener {
 public:
  enum class Look { Normal, Hovered, Pressed, Disabled };

  struct Tints {
    Color normal;
    Color hovered = Color::Rgb(0xF2F2F2);
    Color pressed = Color::Rgb(0xCCCCCC);
    Color disabled = Color::Rgb(0xCCCCCC, 0.55F);
  };

  // Its own switch is on, and so is that of every alpha group above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  Look CurrentLook() const;
  // For looks richer than a tint. Also fires whenever the control is enabled.
  Event<Look> OnLookChanged;
  const Tints& GetTints() const { return tints_; }
  void SetTints(const Tints& tints);
  // Without one, the graphic on the control's own node is tinted.
  void SetTintedGraphic(Graphic* graphic);

  // One control at most has the keyboard. It loses it to a press elsewhere, and when it can no longer be used.
  static Control* Focused();
  bool HasFocus() const { return Focused() == this; }
  void Focus();
  void DropFocus();

  bool Takes(const PointerEvent& event) const final;
  void OnPointer(const PointerEvent& event) final;

 protected:
  // Hover, press and click are always taken; this adds drags or the wheel.
  virtual bool AlsoTakes(const PointerEvent& /*event*/) const { return false; }
  // The events that arrive while the control is interactable.
  virtual void Operate(const PointerEvent& /*event*/) {}

  // True gives the control the keyboard when it is pressed, before it gets Down.
  virtual bool FocusesOnPress() const { return false; }
  virtual void OnFocusChanged(bool /*focused*/) {}
  // Keys, text and compositions, while it has the keyboard.
  virtual void OnKeyboard(const InputEvent& /*event*/) {}

  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { OnInteractionChanged(); }
  void OnInteractionChanged() override;

 private:
  class Keyboard;

  void RefreshLook();
  void ApplyTint() const;

  Ref<Graphic> tinted_;
  Tints tints_;
  Look shown_ = Look::Normal;
  bool interactable_ = true;
};

}  // namespace engine
