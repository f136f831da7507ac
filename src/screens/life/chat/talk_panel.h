#pragma once

#include <string>

#include "engine/ui/controls/scroll_view.h"
#include "kit/chat/talk_item.h"

class ResultTalkItemUI;

// The chat of a life: a scrolling column of bubbles that ends in the result card.
class TalkPanel : public engine::Component {
 public:
  struct Cast {
    bool playerIsWoman = false;
    bool writtenByPlayer = false;  // Then angle brackets in the lines are not mark-up.
  };

  static kit::View MakeView();

  engine::Ref<engine::Node> GamePanel_TalkPanel_Rect;
  engine::Ref<engine::ScrollView> GamePanel_TalkPanel_ScrollRect;
  engine::Ref<TalkItemUI> GamePanel_CenterTalkItemTemplate;
  engine::Ref<TalkItemUI> GamePanel_EnemyTalkItemTemplate;
  engine::Ref<TalkItemUI> GamePanel_PlayerTalkItemTemplate;
  engine::Ref<TalkItemUI> AnnouncementTemplate;
  engine::Ref<ResultTalkItemUI> GamePanel_ResultTalkItemTemplate;
  engine::Ref<engine::Image> PlayerAvatar;  // Of the template.

  // Empties it for a new life.
  void Reset(const Cast& cast);
  // Adds a bubble and scrolls to it. Null, with nothing shown, for an unknown speaker.
  TalkItemUI* Say(int speaker, std::string text, TalkItemUI::Speed speedFunc = nullptr);
  // A line of the game's own, with mark-up.
  void Announce(std::string text);
  ResultTalkItemUI& AddResultCard();
  // Glides to the newest line, and holds on to it for `stayTime` seconds while the panel changes size.
  void SetTalkPanelDown(float stayTime);

 private:
  const TalkItemUI* TemplateFor(int speaker) const;
  engine::Job SetTalkPanelDownTask(float stayTime);

  Cast cast_;
};
