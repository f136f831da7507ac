#include "widgets/behaviours/toggle_button.h"

namespace Corvane::SingleComponent {

void ToggleButton::SetState(bool state) {
  state_ = state;
  if (StateImage) StateImage->SetEnabled(state);
}

void ToggleButton::SetText(std::string text) {
  if (ShowText) ShowText->SetText(std::move(text));
}

void ToggleButton::OnCreate() {
  if (StateImage) StateImage->SetEnabled(false);
  if (ClickButton) ClickButton->OnClick.Subscribe(*this, &ToggleButton::Flip);
}

void ToggleButton::Flip() {
  SetState(!state_);
  OnStateChanage(*this);
}

}  // namespace Corvane::SingleComponent
