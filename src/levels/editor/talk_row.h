#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/event_trigger.h"
#include "kit/chat/talk_item.h"

// One line of an event in the editor: its bubble, between a handle to drag it by and a button to remove it. Only the
// handle takes drags, so that a page full of bubbles can still be scrolled with a finger.
class TalkRow : public engine::Component {
 public:
  static constexpr int MaxLength = 60;

  static kit::View MakeView(int talkType, engine::Ref<TalkRow>& field);

  engine::Event<> OnTextChanged;

  engine::Ref<TalkItemUI> Item;
  engine::Ref<engine::Button> EditButton;
  engine::Ref<engine::Button> RemoveButton;
  engine::Ref<engine::EventTrigger> Handle;
  engine::Ref<engine::AlphaGroup> Group;

  // A row that is being dragged keeps its room, but is not seen and takes no click.
  void SetDragged(bool dragged);

 private:
  void OnCreate() override;
  void AskForText();

  bool dragged_ = false;
};
