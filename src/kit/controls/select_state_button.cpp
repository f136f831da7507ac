/*
 * Changes a select button's mark, caption and colour, passing over whichever of these parts the
 * button lacks.
 */
#include "kit/controls/select_state_button.h"

void SelectStateButton::SetState(bool on) {
  if (StateImage) StateImage->SetEnabled(on);
}

void SelectStateButton::SetText(std::string text) {
  if (SelfText) SelfText->SetText(std::move(text));
}

void SelectStateButton::SetColor(engine::Color color) {
  for (const auto& graphic : ColorGraphics) {
    if (graphic) graphic->SetColor(color);
  }
}
