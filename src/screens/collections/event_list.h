#pragma once

#include "kit/controls/closable_panel.h"
#include "kit/look/view.h"

class EventData;
class EventItemUI;

// The challenge list: the top events, each of which can be played on its own once the player has met it.
class EventListUI : public ClosablePanel<EventListUI> {
 public:
  static kit::View MakeView(engine::Ref<EventListUI>& list);

  engine::Event<const EventData&> OnClickEventDataFight;
  engine::Ref<engine::Text> UnlockCountText;
  engine::Ref<engine::Node> Content;
  engine::Ref<EventItemUI> EventItemTemplate;
  int TotalEventCount = 0;  // Both count follow-ups too.
  int PassEventCount = 0;

  void Load();
};
