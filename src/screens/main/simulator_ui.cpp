/*
 * Receives what the rest of the game asks of the main screen and hands it to the part that does
 * the work: the set panel, the life run with its panels, the dialogs, the awards or the ad gate.
 * Its own work is small: the Escape and W keys, the reset to the start panel and the step from
 * there to set-up. CreateScene fills the references followed here, so no call may come before it
 * has built the views. The calls also close a circle, as CreateScene subscribes
 * StartGameRunningTask to the set panel and InitGame to the ending of a life.
 */
#include "screens/main/simulator_ui.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/awards/award_box.h"
#include "screens/awards/award_effects.h"
#include "screens/awards/award_pop_ups.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/event_presenter.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/game_panel.h"
#include "screens/life/life_run.h"
#include "screens/main/token_check.h"
#include "screens/setup/set_panel.h"

using namespace engine;

// Follows the reference that OnCreate puts into the slot, so it works only from then on.
SimulatorUI& SimulatorUI::Instance() { return *Slot<Ref<SimulatorUI>>(); }

void SimulatorUI::OnCreate() {
  // The slot is filled before the base class runs, so that anything called from there can already
  // use Instance.
  Slot<Ref<SimulatorUI>>() = this;
  ScreenShell::OnCreate();
}

void SimulatorUI::OnFrame() {
  const Input& input = Input::Instance();
  if (input.WasPressed(Key::Escape)) {
    // An active node means that the question is already up, so a second Escape quits without an
    // answer. Returning here also leaves out the W key for this frame.
    if (ExitUI->GetNode().IsActive()) return Engine::Current().Quit();
    ExitUI->Ask([](bool yes) {
      if (yes) Engine::Current().Quit();
    });
  }
  // A letter typed into a text field must not start the check. The job takes the settings by value
  // and trims its own copy of the address, so the screen's settings stay as they are.
  if (input.WasPressed(Key::W) && !input.TextEntry()) StartJob(CheckWXCanAdTask(settings));
}

// StartUp calls this at each login, the first one included, and again when a login fails. Stop
// must therefore accept that no life is running.
void SimulatorUI::InitPanel() {
  StartPanelObj->SetActive(true);
  for (const Ref<Node>& panel : {SetPanelObj, GamePanelObj, TopPanelObj}) panel->SetActive(false);
  // These are the input and the yes-or-no dialogs, which would otherwise stay open above the start
  // panel.
  for (const Ref<Node>& overlay : overlays) overlay->SetActive(false);
  SetUIState(UIStateType::Start);
  lifeRun->Stop();
}

// StartUp offers this as the button's action only after the assets have loaded and InitData has
// succeeded, so set-up can count on the tables. There is no earlier life to pass on, hence the
// null.
void SimulatorUI::StartPanel_EnterGameButton_OnClick() {
  StartPanelObj->SetActive(false);
  SetPanelObj->SetActive(true);
  TopPanelObj->SetActive(true);
  InitGame(nullptr);
}

void SimulatorUI::InitGame(const ITransfer* lastTransfer) { setPanel->InitGame(lastTransfer); }

void SimulatorUI::InitGame_EventFight(const EventData& eventData) { setPanel->InitGame_EventFight(eventData); }

void SimulatorUI::InitGame_CustomFight(const FileData::CustomEventData& customEventData) {
  setPanel->InitGame_CustomFight(customEventData);
}

// The record is taken by value and moved on, since it is not needed here again.
void SimulatorUI::StartGameRunningTask(FileData::FightRecord fightRecord) { lifeRun->Start(std::move(fightRecord)); }

void SimulatorUI::StartFightRecordGame(FileData::FightRecord fightRecord) {
  lifeRun->StartFightRecordGame(std::move(fightRecord));
}

// The presenter takes a pointer. The reference in this signature keeps null out, while
// ShowNarrationTask passes on whatever pointer it is given.
Job SimulatorUI::ShowEventTask(const EventData& eventData, bool selfCustomEvent) {
  return lifeRun->panel->presenter->ShowEventTask(&eventData, selfCustomEvent);
}

Job SimulatorUI::ShowNarrationTask(const NarrationData* narrationData) {
  return lifeRun->panel->presenter->ShowNarrationTask(narrationData);
}

Job SimulatorUI::ShowEventAskProgressTask(std::function<void(TalkItemUI&)> initAskItemAction,
                                          std::function<bool()> selectedAskFun) {
  return lifeRun->panel->choicePanel->ShowEventAskProgressTask(std::move(initAskItemAction), std::move(selectedAskFun));
}

void SimulatorUI::SetTalkPanelDown(float stayTime) { lifeRun->panel->talkPanel->SetTalkPanelDown(stayTime); }

void SimulatorUI::SkipButtonUI_OnClickButton(SkipButtonUI& skipButtonUI) {
  lifeRun->panel->presenter->SkipButtonUI_OnClickButton(skipButtonUI);
}

void SimulatorUI::ShowTip(std::string tipStr) { dialogs->ShowTip(std::move(tipStr)); }

void SimulatorUI::ShowMask(std::string tipStr) { dialogs->ShowMask(std::move(tipStr)); }

void SimulatorUI::HiddenMask() { dialogs->HiddenMask(); }

void SimulatorUI::ShowGetAward(const std::string& titleStr, const std::string& valueStr, std::function<void()> onClose,
                               bool showSpecial) {
  awardBox->Show(titleStr, valueStr, std::move(onClose), showSpecial);
}

void SimulatorUI::ShowInputField(const std::optional<std::string>& titleStr, const std::string& valueStr,
                                 const std::optional<std::string>& tipStr, int maxValueCount,
                                 std::function<void(bool, std::string)> resultCallBack) {
  dialogs->ShowInputField(titleStr, valueStr, tipStr, maxValueCount, std::move(resultCallBack));
}

void SimulatorUI::ShowTipSelectPanel(const std::string& titleStr, std::function<void(bool)> resultCallBack) {
  dialogs->ShowTipSelectPanel(titleStr, std::move(resultCallBack));
}

void SimulatorUI::LookAd(AdPosition pos, std::function<void(int)> callBackAction, bool mustLookAd) {
  adGate->LookAd(pos, std::move(callBackAction), mustLookAd);
}

// This method and the next two call Show with different data, and the type of that data selects
// the pop-up. The sharing flag and the video's path travel as one argument.
void SimulatorUI::ShowSpecialResultAward(const NarrationData& narrationData, bool shareVideo, std::string videoPath,
                                         std::function<void(SpecialResultAwardUI&)> onClose) {
  awardPopUps->Show(narrationData, {shareVideo, std::move(videoPath)}, std::move(onClose));
}

void SimulatorUI::ShowSpecialnaturalGiftAward(const NaturalGiftData& tagData, bool shareVideo, std::string videoPath,
                                              std::function<void(SpecialNaturalGiftAwardUI&)> onClose) {
  awardPopUps->Show(tagData, {shareVideo, std::move(videoPath)}, std::move(onClose));
}

void SimulatorUI::ShowAllEventPassAward(const EventData& eventData, bool shareVideo, std::string videoPath,
                                        std::function<void(AllEventPassAwardUI&)> onClose) {
  awardPopUps->Show(eventData, {shareVideo, std::move(videoPath)}, std::move(onClose));
}

void SimulatorUI::CreateResultPanelUIEffect(Node& targetTrans) { awardEffects->ShowOn(targetTrans); }
