#pragma once

#include "engine/ui/controls/button.h"

// A panel that asks to be closed when the player presses its close or its back button. Whoever opened it hides it.
template <class Panel>
class ClosablePanel : public engine::Component {
 public:
  engine::Event<Panel&> OnClose;
  engine::Ref<engine::Button> CloseButton;  // Either may be absent.
  engine::Ref<engine::Button> BackButton;

 protected:
  void OnCreate() override {
    for (const auto& button : {CloseButton, BackButton}) {
      if (button) button->OnClick.Subscribe(*this, [this] { Close(); });
    }
  }

  virtual void Close() { OnClose(static_cast<Panel&>(*this)); }
};
