#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/shell/screen_shell.h"
#include "sim/platform_glue/ad_request.h"
#include "sim/save/file_data.h"

class AllEventPassAwardUI;
class LifeRun;
class MsgBoxUI;
class PanelNavigation;
class SetPanelUI;
class SpecialNaturalGiftAwardUI;
class SkipButtonUI;
class SpecialResultAwardUI;
class StartUp;
class TalkItemUI;
class TopPanelUI;
struct NarrationData;

// The main screen: the one door to everything that the player sees. It keeps the screen state and the keys; each
// subject behind it (start-up, set-up, the life run, dialogs, awards) is a class with its own state and view, handed
// the shell as it is built.
class SimulatorUI : public ScreenShell {
 public:
  // Builds the game's one scene. It begins to log in with the next frame.
  static SimulatorUI& CreateScene(ScreenSettings settings);
  // Raises before the scene exists.
  static SimulatorUI& Instance();

  std::string DataVersion = "1";  // The asset server's folder for this build.
  int FileVersion = 1;            // Of the save record.

  engine::Ref<StartUp> startUp;
  engine::Ref<SetPanelUI> setPanel;
  engine::Ref<LifeRun> lifeRun;
  engine::Ref<TopPanelUI> topPanel;
  engine::Ref<PanelNavigation> navigation;
  engine::Ref<MsgBoxUI> ExitUI;

  // Back to the start panel from wherever the player is; a running life stops.
  void InitPanel();
  void StartPanel_EnterGameButton_OnClick();

  // --- Set-up and the life ---

  // `lastTransfer`, when given, passes on its identity and sex.
  void InitGame(const ITransfer* lastTransfer);
  // The start button reads `eventData` again, so it must outlast the set-up: one of the tables' events.
  void InitGame_EventFight(const EventData& eventData);
  void InitGame_CustomFight(const FileData::CustomEventData& customEventData);
  // Stops the running life, if any, and plays the one that was set up.
  void StartGameRunningTask(FileData::FightRecord fightRecord);
  // The same for a life that was played before.
  void StartFightRecordGame(FileData::FightRecord fightRecord);
  // Their subjects must outlast the jobs. `selfCustomEvent`: the event is from a level of the player's own making.
  engine::Job ShowEventTask(const EventData& eventData, bool selfCustomEvent);
  engine::Job ShowNarrationTask(const NarrationData* narrationData);
  // Puts up the buttons that `initAskItemAction` adds below the player's waiting bubble, until `selectedAskFun` holds.
  engine::Job ShowEventAskProgressTask(std::function<void(TalkItemUI&)> initAskItemAction,
                                       std::function<bool()> selectedAskFun);
  void SetTalkPanelDown(float stayTime);
  void SkipButtonUI_OnClickButton(SkipButtonUI& skipButtonUI);

  // --- Dialogs ---

  void ShowTip(std::string tipStr);
  void ShowMask(std::string tipStr);
  void HiddenMask();
  void ShowGetAward(const std::string& titleStr, const std::string& valueStr, std::function<void()> onClose,
                    bool showSpecial);
  void ShowInputField(const std::optional<std::string>& titleStr, const std::string& valueStr,
                      const std::optional<std::string>& tipStr, int maxValueCount,
                      std::function<void(bool, std::string)> resultCallBack);
  void ShowTipSelectPanel(const std::string& titleStr, std::function<void(bool)> resultCallBack);
  // Calls back with AdWatched once the player has watched an ad or paid its price in diamonds.
  void LookAd(AdPosition pos, std::function<void(int)> callBackAction, bool mustLookAd);

  // --- Awards and sharing ---

  // These three return at once. `onClose` may be empty.
  void ShowSpecialResultAward(const NarrationData& narrationData, bool shareVideo, std::string videoPath,
                              std::function<void(SpecialResultAwardUI&)> onClose);
  void ShowSpecialnaturalGiftAward(const NaturalGiftData& tagData, bool shareVideo, std::string videoPath,
                                   std::function<void(SpecialNaturalGiftAwardUI&)> onClose);
  void ShowAllEventPassAward(const EventData& eventData, bool shareVideo, std::string videoPath,
                             std::function<void(AllEventPassAwardUI&)> onClose);
  void CreateResultPanelUIEffect(engine::Node& targetTrans);

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override { return true; }  // It answers keys only, and each comes with a frame.
};
