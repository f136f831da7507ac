/*
 * Runs the set-up screen through its three entries. Each sets the UI state first and then calls
 * _InitGame, which makes a new life, shares it through the shell and loads both pickers with it.
 * The fixed set-ups afterwards leave a function that turns the life into a fight record. The start
 * button uses that function, or raises a record marked Null when there is none.
 */
#include "screens/setup/set_panel.h"

#include "framework/scene/transform_tools.h"
#include "kit/dialogs/dialog_services.h"
#include "levels/model/custom_event_data.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/fight_records.h"
#include "screens/setup/talent_picker.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace Corvane::Tools;

void SetPanelUI::OnCreate() {
  SetPanel_RandomButton->OnClick.Subscribe(*this, &SetPanelUI::SetPanel_RandomButton_OnClick);
  SetPanel_EventReturnButton->OnClick.Subscribe(*this, &SetPanelUI::SetPanel_EventReturnButton_OnClick);
  SetPanel_StartGameButton->OnClick.Subscribe(*this, &SetPanelUI::SetPanel_StartGameButton_OnClick);
}

void SetPanelUI::InitGame(const ITransfer* lastTransfer) {
  const auto inherited = [&](int id) { return lastTransfer ? lastTransfer->TryGetProperty(id) : std::nullopt; };
  shell_->SetUIState(UIStateType::Set);
  // Both values are read before _InitGame makes the new life, so lastTransfer is not touched once
  // that has begun.
  _InitGame(inherited(RunningData::PlayerIdentity), inherited(RunningData::Sex), false, false);

  const FileData& save = DataController::Instance().FileData();
  if (save.GameCount > 0 && !save.SteamTipped) OnNoticeDue();
}

void SetPanelUI::InitGame_EventFight(const EventData& eventData) {
  shell_->SetUIState(UIStateType::Set);
  // Pushed over Set, so UpdateButtons finds EventFightSet on top and shows the banner in place of
  // the logo.
  shell_->AddUIState(UIStateType::EventFightSet);
  SetPanel_EventTitleText->SetText(eventData.EventStruct.Name);

  const int identity = eventData.EventTriggerParam.FirstTargetPropertyValue(RunningData::PlayerIdentity).value_or(0);
  const std::optional<int> sex = eventData.EventTriggerParam.FirstTargetPropertyValue(RunningData::Sex);
  // An identity of 0, also used when the condition names none, leaves the choice open. A negative
  // one sets no identity but still passes solidPlayer as true.
  _InitGame(identity > 0 ? std::optional(identity) : std::nullopt, sex, identity != 0, sex.has_value());
  // Set after _InitGame, which clears the field. The event is held by reference, so it must
  // outlive the set-up, as a table's event does.
  getStartGameFightRecordFunc_ = [&eventData](const ITransfer& life) {
    return FightRecords::ForChallenge(eventData, life);
  };
}

void SetPanelUI::InitGame_CustomFight(const FileData::CustomEventData& customEventData) {
  shell_->SetUIState(UIStateType::CustomFightSet);
  SetPanel_EventTitleText->SetText(customEventData.EventName);

  const auto& identities = DataController::Instance().Tables().PlayerIdentityDataDic;
  _InitGame(identities.empty() ? std::nullopt : std::optional(identities.begin()->first), RunningData::Man, true, true);
  // The level is copied into the function, so the caller's data need not last until the start.
  getStartGameFightRecordFunc_ = [level = customEventData](const ITransfer& life) {
    return FightRecords::ForLevel(level, life);
  };
}

void SetPanelUI::_InitGame(std::optional<int> playerIdentity, std::optional<int> sex, bool solidPlayer, bool solidSex) {
  // Without this, a free set-up after a fixed one would still start the old fight.
  getStartGameFightRecordFunc_ = nullptr;
  DataController& controller = DataController::Instance();
  controller.InitGame();
  const std::shared_ptr<ITransfer> life = controller.runningData;
  shell_->transfer = life;
  // Identity and sex go in before the pickers load, so that these first see the life with both in
  // place.
  if (playerIdentity) life->SetProperty(RunningData::PlayerIdentity, *playerIdentity);
  if (sex) life->SetProperty(RunningData::Sex, *sex);

  UpdateButtons();
  character->Load(life, solidPlayer, solidSex);
  talents->Load(life);
  TransformTools::RefrashGroupLayout(GetNode());
}

void SetPanelUI::UpdateButtons() {
  const DataController& controller = DataController::Instance();
  const UIStateType state = shell_->UIState();
  const bool isFree = state == UIStateType::Set;
  SetPanel_RandomButton->GetNode().SetActive(isFree);
  SetPanel_EventListButton->GetNode().SetActive(isFree && controller.SetPanelEventFightButtonUnlockState());
  SetPanel_SelfSelectButton->GetNode().SetActive(isFree && controller.SetPanelFreeButtonUnlockState());
  SetPanel_EventReturnButton->GetNode().SetActive(!isFree);
  LogoObj->SetActive(isFree);
  EventTitleObj->SetActive(!isFree);
  character->ShowControls(state != UIStateType::CustomFightSet);
}

void SetPanelUI::SetPanel_RandomButton_OnClick() {
  shell_->transfer->RandomPlayerIdentity();
  character->UpdateIdentityAndSex(std::nullopt, std::nullopt);
  talents->RandomNaturalAction();
}

void SetPanelUI::SetPanel_EventReturnButton_OnClick() {
  // InitGame replaces the state with Set, so the one being left must be read first.
  const UIStateType setUp = shell_->UIState();
  InitGame(nullptr);
  OnReturned(setUp);
}

void SetPanelUI::SetPanel_StartGameButton_OnClick() {
  const ITransfer& life = *shell_->transfer;
  if (!life.NaturalGifts().empty() || life.TotalNaturalGiftCount() <= 0) return StartGame();
  NoSelectNaturalGiftTipUI->Ask([this](bool yes) {
    if (yes) StartGame();
  });
}

void SetPanelUI::StartGame() {
  // Taken out of the field before use, so each function serves one start at most.
  const auto makeRecord = std::exchange(getStartGameFightRecordFunc_, nullptr);
  if (!makeRecord) return OnStartGame({.Null = true});
  if (auto record = makeRecord(*shell_->transfer)) return OnStartGame(*record);
  InitGame(nullptr);
  shell_->dialogs->ShowTip(FightRecords::UnreadableLevelTip);
}
