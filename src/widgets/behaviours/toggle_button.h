#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane::SingleComponent {

// An on/off switch. It starts without its mark, whatever its state.
class ToggleButton : public engine::Component {
 public:
  engine::Event<ToggleButton&> OnStateChanage;  // For clicks only.
  engine::Ref<engine::Text> ShowText;
  engine::Ref<engine::Image> StateImage;
  engine::Ref<engine::Button> ClickButton;
  std::string Key;  // For the owner's use.

  bool State() const { return state_; }
  void SetState(bool state);
  void SetText(std::string text);

 private:
  void OnCreate() override;
  void Flip();

  bool state_ = false;
};

}  // namespace Corvane::SingleComponent
