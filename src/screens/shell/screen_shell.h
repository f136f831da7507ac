#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "kit/look/theme.h"
#include "screens/shell/screen_settings.h"
#include "screens/shell/ui_state.h"

namespace engine {
class Button;
}

class AdGate;
class AwardBox;
class AwardEffects;
class AwardPopUps;
class DialogServices;
class ITransfer;

// The main screen as its rooms see it: what the player is looking at, the life being set up or played, the four panels,
// and the services that any room may call on. Each room is handed it as the scene is built, and reaches no more of the
// main screen than this; where a room's work leads on to another room, it raises an event, and the main screen decides.
// Its node is always active, so it is also the host of work that must outlast a panel.
class ScreenShell : public engine::Component {
 public:
  using UIStateType = ::UIStateType;

  // The width at the right of a top bar that the top panel's buttons take. The screens below leave it free.
  static constexpr float TopPanelWidth = 2 * theme::TouchSize + theme::Gap;

  struct ButtonShareRect {
    engine::Ref<engine::Button> ShareButton;
    engine::Ref<engine::Node> ShareRect;
  };
  struct ShareByUIState {
    UIStateType Type{};
    engine::Ref<engine::Node> ShareRect;
  };
  struct ButtonShareByUIStates {
    engine::Ref<engine::Button> ShareButton;
    std::vector<ShareByUIState> ShareByUIStates;
  };

  ScreenSettings settings;
  // The views add their share buttons here while the scene is built.
  std::vector<ButtonShareRect> ButtonShareRectDatas;
  std::vector<ButtonShareByUIStates> ButtonShareByUIStatesDatas;

  engine::Ref<engine::Node> StartPanelObj;
  engine::Ref<engine::Node> SetPanelObj;
  engine::Ref<engine::Node> GamePanelObj;
  engine::Ref<engine::Node> TopPanelObj;
  // Every panel and pop-up that can lie over those four. The views add theirs; the start panel hides them all.
  std::vector<engine::Ref<engine::Node>> overlays;

  engine::Ref<DialogServices> dialogs;
  engine::Ref<AdGate> adGate;
  engine::Ref<AwardBox> awardBox;
  engine::Ref<AwardPopUps> awardPopUps;
  engine::Ref<AwardEffects> awardEffects;

  // The life being set up or played.
  std::shared_ptr<ITransfer> transfer;

  UIStateType UIState() const { return states_.Top(); }
  void SetUIState(UIStateType state) { states_.Replace(state); }
  void AddUIState(UIStateType state) { states_.Push(state); }
  void RemoveUIState(UIStateType state) { states_.Pop(state); }

  void ShareRect(engine::Node* shareRect, std::function<void(bool)> resultCallback);
  void ShareVideo(const std::string& /*videoPath*/) {}  // The game records none.

 protected:
  // Wires the share buttons.
  void OnCreate() override;

 private:
  void ShareByState(const std::vector<ShareByUIState>& rows);

  UIStateStack states_;
};
