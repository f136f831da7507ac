#pragma once

#include <functional>
#include <string>

#include "engine/ui/alpha_group.h"
#include "kit/look/view.h"

// One bubble of a chat. It is blank and invisible until it is given a text.
class TalkItemUI : public engine::Component {
 public:
  using Speed = std::function<float()>;

  // A row with the bubble on its speaker's side (see TalkLine), as the child "Bubble". The bubble hugs a short text and
  // makes room for whatever else is put into the row.
  static kit::View MakeView(int talkType);

  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::AlphaGroup> Group;
  std::string Text;  // As the editor last gave it.
  int TalkType = 0;
  Speed SpeedFunc;

  // For the level editor: there at once, and exactly as the player typed it.
  void SetText(std::string text, int talkType);
  // For a life: fades in, faster by the factor that `speedFunc` gives in each frame; without one, in a single step.
  void SetText(std::string text, Speed speedFunc);
  void SetTextColor(engine::Color color) { ValueText->SetColor(color); }
  void SetReadsTags(bool reads) { ValueText->SetStyle(&engine::TextStyle::tags, reads); }

 private:
  engine::Job FadeIn();
};
