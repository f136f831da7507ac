#pragma once

#include "kit/look/view.h"
#include "levels/model/custom_event_data.h"
#include "screens/shell/ui_state.h"

class CustomEventPanelUI;
class DayFirstShareAwardPanelUI;
class EventData;
class EventListUI;
class NaturalGiftPanelUI;
class RootAwardPanelUI;
class SimulatorUI;
class SteamTip;

// Opens and closes the panels that lie over the set panel and the life, and keeps the screen state in step with them.
// The panels know nothing of each other: they raise events, and this decides what follows.
class PanelNavigation : public engine::Component {
 public:
  // The panels, all hidden. The set panel and the top panel must have been made, since their buttons lead here.
  static kit::View MakeView(SimulatorUI& ui);

  engine::Ref<EventListUI> SetPanel_EventListUI;
  engine::Ref<CustomEventPanelUI> SetPanel_CustomEventPanelUI;
  engine::Ref<RootAwardPanelUI> SetPanel_RootAwardPanelUI;
  engine::Ref<DayFirstShareAwardPanelUI> SetPanel_DayFirstShareAwardPanelUI;
  engine::Ref<::NaturalGiftPanelUI> NaturalGiftPanelUI;
  engine::Ref<::SteamTip> SteamTip;

  void SetPanel_MsgButton_OnClick();
  // Shows again, as it was left, the list from which the player came to that set-up.
  void ReturnFrom(UIStateType setUp);

 private:
  void OnCreate() override;

  void SetPanel_EventListButton_OnClick();
  void SetPanel_EventListUI_OnClose();
  void SetPanel_EventListUI_OnClickEventDataFight(const EventData& eventData);
  void SetPanel_SelfSelectButton_OnClick();
  void SetPanel_CustomEventPanelUI_OnClose();
  void SetPanel_CustomEventPanelUI_OnClickEventDataFight(const LevelRecord& customEventData);
  void SetPanel_RootAwardButton_OnClick();
  void SetPanel_RootAwardPanelUI_OnClose();
  void SetPanel_DayFirstShareAwardButton_OnClick();
  void SetPanel_DayFirstShareAwardPanelUI_OnClose();
  void SteamTip_OnClose();
  void TopPanel_NaturalGiftButton_OnClick();
  void NaturalGiftPanelUI_OnClose();

  template <class Panel>
  Panel& Open(const engine::Ref<Panel>& panel, UIStateType state);
  void Close(const engine::Component& panel, UIStateType state);

  engine::Ref<SimulatorUI> ui_;
};
