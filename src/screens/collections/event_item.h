#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class EventData;

// One row of the challenge list: a top event, and how much of what it leads to the player has been through. An event
// that is still to be found shows only who could meet it.
class EventItemUI : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<EventItemUI>& item);

  engine::Event<EventItemUI&> OnItemGoClick;
  engine::Ref<engine::Text> EventNameText;
  engine::Ref<engine::Image> ProgressValueImage;
  engine::Ref<engine::Node> SplitTemplate;     // A child of the bar.
  engine::Ref<engine::Image> ProgressBGImage;  // The cover of a hidden row.
  engine::Ref<engine::Button> GoButton;

  const EventData* CurrentEventData = nullptr;
  const std::vector<const EventData*>& TotalEventDatas() const { return family_; }
  const std::vector<const EventData*>& PassEventDatas() const { return passed_; }
  float PassRate() const;

  // `eventData` is a top event of the tables.
  void Load(const EventData& eventData);
  void ShowEvent(const EventData& eventData);
  void HiddenEvent();

 private:
  void OnCreate() override;
  bool IsRevealed() const;

  std::vector<const EventData*> family_;
  std::vector<const EventData*> passed_;
};
