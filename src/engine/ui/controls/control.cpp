/*
 * Turns pointer events and the interaction switches into one look, and lets one control at a time
 * hold the keyboard. OnPointer brings the look up to date, then hands the event to Operate while
 * the control is usable. RefreshLook compares with the look last shown, so tint and OnLookChanged
 * follow a change, not an event. The shared Keyboard follows presses and passes input other than
 * the pointer's to its holder.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/engine.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {

// Knows which control has the keyboard, and passes the keys on to it.
class Control::Keyboard {
 public:
  Keyboard() {
    PointerRouter::Instance().OnPress.Subscribe([this](Node* hit) { FollowPress(hit); });
    Input::Instance().OnEvent.Subscribe([this](const InputEvent& event) {
      if (std::holds_alternative<PointerInput>(event) || std::holds_alternative<WheelInput>(event)) return;
      if (holder_) holder_->OnKeyboard(event);
    });
  }

  Control* Holder() const { return holder_.Get(); }

  void GiveTo(Control* control) {
    if (control == Holder()) return;
    // The holder is cleared before it is told, so Focused() is already null inside its
    // OnFocusChanged(false).
    if (const Ref<Control> previous = std::exchange(holder_, nullptr)) previous->OnFocusChanged(false);
    // On losing the keyboard a control tells its listeners, which may have changed anything.
    if (holder_ || !control || !control->IsRunning() || !control->IsInteractable()) return;
    holder_ = control;
    control->OnFocusChanged(true);
  }

 private:
  void FollowPress(const Node* hit) {
    Control* control = hit ? hit->GetInParents<Control>() : nullptr;
    // A press on nothing, or on a control that does not want the keyboard, takes it from the
    // holder.
    GiveTo(control && control->FocusesOnPress() ? control : nullptr);
  }

  Ref<Control> holder_;
};

bool Control::IsInteractable() const { return interactable_ && AlphaGroup::AllowsInteraction(GetNode()); }

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnInteractionChanged();
}

Control::Look Control::CurrentLook() const {
  // The order decides: an unusable control looks disabled even while pressed, and one that is not
  // running does not ask the router.
  if (!IsInteractable()) return Look::Disabled;
  if (!IsRunning()) return Look::Normal;
  const PointerRouter& router = PointerRouter::Instance();
  if (router.IsPressed(GetNode())) return Look::Pressed;
  return router.IsHovered(GetNode()) ? Look::Hovered : Look::Normal;
}

void Control::SetTints(const Tints& tints) {
  tints_ = tints;
  ApplyTint();
}

void Control::SetTintedGraphic(Graphic* graphic) {
  // The graphic given up goes back to white, or it would keep the last tint.
  if (Graphic* previous = tinted_ ? tinted_.Get() : GetNode().Get<Graphic>()) previous->SetTint(Color::White());
  tinted_ = graphic;
  ApplyTint();
}

Control* Control::Focused() { return Slot<Keyboard>().Holder(); }

void Control::Focus() { Slot<Keyboard>().GiveTo(this); }

void Control::DropFocus() {
  if (HasFocus()) Slot<Keyboard>().GiveTo(nullptr);
}

bool Control::Takes(const PointerEvent& event) const {
  using enum PointerEvent::Kind;
  const auto kind = event.kind;
  return kind == Enter || kind == Exit || kind == Down || kind == Up || kind == Click || AlsoTakes(event);
}

void Control::OnPointer(const PointerEvent& event) {
  RefreshLook();
  if (IsInteractable()) Operate(event);
}

void Control::OnEnable() {
  Slot<Keyboard>();  // It has to be listening before the first press.
  // Set and announced without comparing: RefreshLook would stay silent if the look were the same
  // as before the control was disabled.
  shown_ = CurrentLook();
  ApplyTint();
  OnLookChanged(shown_);
}

void Control::OnDisable() {
  DropFocus();
  RefreshLook();
}

void Control::OnInteractionChanged() {
  if (!IsInteractable()) DropFocus();
  RefreshLook();
}

void Control::RefreshLook() {
  const Look look = CurrentLook();
  if (std::exchange(shown_, look) == look) return;
  ApplyTint();
  OnLookChanged(look);
}

void Control::ApplyTint() const {
  Graphic* graphic = tinted_ ? tinted_.Get() : GetNode().Get<Graphic>();
  // In the order of Look, whose value is the index: Disabled is 3.
  const Color byLook[] = {tints_.normal, tints_.hovered, tints_.pressed, tints_.disabled};
  if (graphic) graphic->SetTint(byLook[static_cast<int>(shown_)]);
}

}  // namespace engine
