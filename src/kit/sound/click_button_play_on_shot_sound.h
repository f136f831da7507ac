#pragma once

#include "engine/ui/controls/button.h"

// Makes the button on its node heard.
class ClickButtonPlayOnShotSound : public engine::Component {
 public:
  enum class ClickSoundType { None, Click, Click2 };

  ClickSoundType ClickSound = ClickSoundType::Click;
  engine::Ref<engine::Button> SelfButton;

 private:
  void OnCreate() override;
  void Play() const;
};
