#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

// A button that can look chosen and carries a payload. It never changes its own state: its listeners decide.
class SelectStateButton : public engine::Component {
 public:
  engine::Event<> SelectOnClick;
  engine::Ref<engine::Button> SelfButton;
  engine::Ref<engine::Text> SelfText;     // Optional.
  engine::Ref<engine::Image> BoxImage;    // The frame.
  engine::Ref<engine::Image> StateImage;  // The mark of being chosen; optional.
  std::vector<engine::Ref<engine::Graphic>> ColorGraphics;
  std::any DataObj;

  bool State() const { return StateImage && StateImage->IsEnabled(); }
  void SetState(bool on);
  std::string Text() const { return SelfText ? SelfText->GetText() : std::string(); }
  void SetText(std::string text);
  void SetColor(engine::Color color);

  // A click made in code.
  void Select() { SelectOnClick(); }

 private:
  void OnCreate() override { SelfButton->OnClick.Subscribe(*this, &SelectStateButton::Select); }
};

namespace kit {

// The button's colour goes to its icon (a star unless one is named) and only washes over the face, so that the caption
// reads on any colour. Chosen, it wears a red frame with a tick. The icon is the child tagged "button_icon".
View SelectButton(std::string caption, engine::Ref<SelectStateButton>& button, std::string_view icon = {});
// The same around a caption of several texts, the first of which is the button's own.
View SelectButton(View caption, engine::Ref<SelectStateButton>& button, std::string_view icon = {});

}  // namespace kit
