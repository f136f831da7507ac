/*
 * Turns button presses and panel events into opening and closing panels. Open and Close change a
 * panel's visibility and its UI state together, so that the two cannot drift apart; the gift panel
 * alone is opened by steps of its own. OnCreate does the wiring. A choice in either of the two
 * lists that lead to a game closes that list and starts the game's set-up, and ReturnFrom brings
 * the list back when the player returns.
 */
#include "screens/main/panel_navigation.h"

#include "levels/browser/browser_panel.h"
#include "screens/awards/day_first_share_award_panel.h"
#include "screens/awards/root_award_panel.h"
#include "screens/awards/steam_tip.h"
#include "screens/collections/event_list.h"
#include "screens/collections/natural_gift_panel.h"
#include "screens/main/simulator_ui.h"
#include "screens/main/top_panel.h"
#include "screens/setup/fight_records.h"
#include "screens/setup/set_panel.h"
#include "sim/data_controller.h"

using namespace engine;

// The definition can stay out of the header because the calls are all in this file; one from
// another file would not link. It returns the panel so that the caller can load it in the same
// statement.
template <class Panel>
Panel& PanelNavigation::Open(const Ref<Panel>& panel, UIStateType state) {
  // The state is added before the panel is activated, so anything that runs on activation already
  // finds it.
  ui_->AddUIState(state);
  panel->GetNode().SetActive(true);
  return *panel;
}

// The caller must pass the state that the panel was opened with, or that state would stay behind
// with no panel showing.
void PanelNavigation::Close(const Component& panel, UIStateType state) {
  panel.GetNode().SetActive(false);
  ui_->RemoveUIState(state);
}

// ui_, its set panel, its top panel and the panels held here are all dereferenced below, so they
// must be bound before this runs.
void PanelNavigation::OnCreate() {
  using Self = PanelNavigation;
  SetPanelUI& set = *ui_->setPanel;

  set.SetPanel_EventListButton->OnClick.Subscribe(*this, &Self::SetPanel_EventListButton_OnClick);
  SetPanel_EventListUI->OnClose.Subscribe(*this, &Self::SetPanel_EventListUI_OnClose);
  SetPanel_EventListUI->OnClickEventDataFight.Subscribe(*this, &Self::SetPanel_EventListUI_OnClickEventDataFight);

  set.SetPanel_SelfSelectButton->OnClick.Subscribe(*this, &Self::SetPanel_SelfSelectButton_OnClick);
  SetPanel_CustomEventPanelUI->OnClose.Subscribe(*this, &Self::SetPanel_CustomEventPanelUI_OnClose);
  SetPanel_CustomEventPanelUI->OnClickEventDataFight.Subscribe(
      *this, &Self::SetPanel_CustomEventPanelUI_OnClickEventDataFight);

  set.SetPanel_RootAwardButton->OnClick.Subscribe(*this, &Self::SetPanel_RootAwardButton_OnClick);
  SetPanel_RootAwardPanelUI->OnClose.Subscribe(*this, &Self::SetPanel_RootAwardPanelUI_OnClose);

  set.SetPanel_DayFirstShareAwardButton->OnClick.Subscribe(*this, &Self::SetPanel_DayFirstShareAwardButton_OnClick);
  SetPanel_DayFirstShareAwardPanelUI->OnClose.Subscribe(*this, &Self::SetPanel_DayFirstShareAwardPanelUI_OnClose);

  set.SetPanel_MsgButton->OnClick.Subscribe(*this, &Self::SetPanel_MsgButton_OnClick);
  // A due notice takes the same route as a press of the message button.
  set.OnNoticeDue.Subscribe(*this, &Self::SetPanel_MsgButton_OnClick);
  set.OnReturned.Subscribe(*this, &Self::ReturnFrom);
  SteamTip->OnClose.Subscribe(*this, &Self::SteamTip_OnClose);

  ui_->topPanel->TopPanel_NaturalGiftButton->OnClick.Subscribe(*this, &Self::TopPanel_NaturalGiftButton_OnClick);
  NaturalGiftPanelUI->OnClose.Subscribe(*this, &Self::NaturalGiftPanelUI_OnClose);
}

void PanelNavigation::ReturnFrom(UIStateType setUp) {
  // There is no Load here, which is what keeps the list as the player left it. A set-up that
  // matches neither line opens nothing.
  if (setUp == UIStateType::EventFightSet) Open(SetPanel_EventListUI, UIStateType::EventList);
  if (setUp == UIStateType::CustomFightSet) Open(SetPanel_CustomEventPanelUI, UIStateType::CustomPanel);
}

// A press of the button loads the list anew, unlike ReturnFrom.
void PanelNavigation::SetPanel_EventListButton_OnClick() { Open(SetPanel_EventListUI, UIStateType::EventList).Load(); }

void PanelNavigation::SetPanel_EventListUI_OnClose() { Close(*SetPanel_EventListUI, UIStateType::EventList); }

void PanelNavigation::SetPanel_EventListUI_OnClickEventDataFight(const EventData& eventData) {
  // The list goes first, so that its state is removed before the game's set-up begins.
  SetPanel_EventListUI_OnClose();
  ui_->InitGame_EventFight(eventData);
}

void PanelNavigation::SetPanel_SelfSelectButton_OnClick() {
  Open(SetPanel_CustomEventPanelUI, UIStateType::CustomPanel).Load();
}

void PanelNavigation::SetPanel_CustomEventPanelUI_OnClose() {
  Close(*SetPanel_CustomEventPanelUI, UIStateType::CustomPanel);
}

// A level that cannot be played is refused while the player can still choose another.
void PanelNavigation::SetPanel_CustomEventPanelUI_OnClickEventDataFight(const LevelRecord& customEventData) {
  if (!FightRecords::CanPlay(*customEventData)) return ui_->ShowTip(FightRecords::UnreadableLevelTip);
  SetPanel_CustomEventPanelUI_OnClose();
  ui_->InitGame_CustomFight(*customEventData);
}

void PanelNavigation::SetPanel_RootAwardButton_OnClick() {
  Open(SetPanel_RootAwardPanelUI, UIStateType::RootAward).CloseButton->Press();
}

void PanelNavigation::SetPanel_RootAwardPanelUI_OnClose() { Close(*SetPanel_RootAwardPanelUI, UIStateType::RootAward); }

void PanelNavigation::SetPanel_DayFirstShareAwardButton_OnClick() {
  Open(SetPanel_DayFirstShareAwardPanelUI, UIStateType::DayFirstShareAward).Load(*ui_);
}

void PanelNavigation::SetPanel_DayFirstShareAwardPanelUI_OnClose() {
  Close(*SetPanel_DayFirstShareAwardPanelUI, UIStateType::DayFirstShareAward);
}

void PanelNavigation::SetPanel_MsgButton_OnClick() { Open(SteamTip, UIStateType::Msg).Load(); }

void PanelNavigation::SteamTip_OnClose() {
  Close(*SteamTip, UIStateType::Msg);
  DataController& controller = DataController::Instance();
  // exchange returns the old flag, so the file is saved only when the flag was still false; later
  // closes find it true and write nothing.
  if (!std::exchange(controller.FileData().SteamTipped, true)) controller.Save();
}

// The state comes last, so that a load that breaks off leaves the stack as it was.
void PanelNavigation::TopPanel_NaturalGiftButton_OnClick() {
  NaturalGiftPanelUI->GetNode().SetActive(true);
  NaturalGiftPanelUI->Load();
  ui_->AddUIState(UIStateType::NaturalGiftPanel);
}

void PanelNavigation::NaturalGiftPanelUI_OnClose() { Close(*NaturalGiftPanelUI, UIStateType::NaturalGiftPanel); }
