#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/text.h"

// A box with one text that removes itself when its animation is over. Wire the clip's last event to PlayOver.
class KControl_Popup_Tip : public engine::Component {
 public:
  engine::Hook<bool> OnClose;  // An answer of false keeps the tip.
  engine::Ref<engine::Text> TipText;

  void Show(std::string tipText) { TipText->SetText(std::move(tipText)); }
  void PlayOver() {
    if (OnClose().value_or(true)) GetNode().Destroy();
  }
};
