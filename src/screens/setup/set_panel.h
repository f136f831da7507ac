#pragma once

#include <functional>
#include <optional>

#include "kit/dialogs/msg_box.h"
#include "screens/shell/ui_state.h"
#include "sim/save/file_data.h"

class CharacterPicker;
class ScreenShell;
class TalentPicker;

// Where the player makes a character before each life. There are three set-ups: a free life, one challenge event, and a
// user-made level. Each makes a new running life, on which the two pickers work.
class SetPanelUI : public engine::Component {
 public:
  static kit::View MakeView(ScreenShell& shell, engine::Ref<SetPanelUI>& field);
  // The question before a start without talents. It lies over the top panel, so it is a view of its own.
  static kit::View MakeNoTalentBox(ScreenShell& shell, SetPanelUI& panel);

  // The start button's record, for the main screen to play.
  engine::Event<const FileData::FightRecord&> OnStartGame;
  // The player went back from a fixed set-up, whose state it passes, to a free one.
  engine::Event<UIStateType> OnReturned;
  // A free set-up after a life, while the store notice has never been closed.
  engine::Event<> OnNoticeDue;

  engine::Ref<CharacterPicker> character;
  engine::Ref<TalentPicker> talents;
  engine::Ref<engine::Button> SetPanel_RandomButton;
  engine::Ref<engine::Button> SetPanel_StartGameButton;
  engine::Ref<engine::Button> SetPanel_EventReturnButton;
  engine::Ref<engine::Node> LogoObj;
  engine::Ref<engine::Node> EventTitleObj;  // The banner around the title; it takes the logo's room.
  engine::Ref<engine::Text> SetPanel_EventTitleText;
  engine::Ref<MsgBoxUI> NoSelectNaturalGiftTipUI;
  // These open other panels; PanelNavigation listens to them.
  engine::Ref<engine::Button> SetPanel_SelfSelectButton;
  engine::Ref<engine::Button> SetPanel_EventListButton;
  engine::Ref<engine::Button> SetPanel_RootAwardButton;
  engine::Ref<engine::Button> SetPanel_DayFirstShareAwardButton;
  engine::Ref<engine::Button> SetPanel_MsgButton;

  void InitGame(const ITransfer* lastTransfer);
  // `eventData` is one of the tables'.
  void InitGame_EventFight(const EventData& eventData);
  void InitGame_CustomFight(const FileData::CustomEventData& customEventData);

 private:
  void OnCreate() override;
  void _InitGame(std::optional<int> playerIdentity, std::optional<int> sex, bool solidPlayer, bool solidSex);
  void UpdateButtons();

  void SetPanel_RandomButton_OnClick();
  void SetPanel_EventReturnButton_OnClick();
  void SetPanel_StartGameButton_OnClick();
  void StartGame();

  // Left by a fixed set-up for the start button. No record means that there is nothing to play.
  std::function<std::optional<FileData::FightRecord>(const ITransfer& life)> getStartGameFightRecordFunc_;
  engine::Ref<ScreenShell> shell_;
};
