#pragma once

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class SimulatorUI;

// The buttons that stay at the right end of the top bar through set-up and life: the talent collection and the sound
// switch. Its node fills the screen, and a choice's effect plays on it.
class TopPanelUI : public engine::Component {
 public:
  static kit::View MakeView(SimulatorUI& ui);

  engine::Ref<engine::Button> TopPanel_AudioButton;
  engine::Ref<engine::Button> TopPanel_NaturalGiftButton;
  engine::SpritePtr Audio_On_Sprite;
  engine::SpritePtr Audio_Off_Sprite;

 private:
  void OnCreate() override;
  void TopPanel_AudioButton_OnClick();
};
