#pragma once

#include <functional>

#include "engine/ui/alpha_group.h"
#include "kit/chat/ask_item.h"

class GamePanelAutoSizeSplitUI;
class RedFlowerUI;
class TalkItemUI;
class TalkPanel;

// The tray of buttons that comes up when it is the player's turn, and the finger that shows a newcomer where to tap.
class ChoicePanel : public engine::Component {
 public:
  static kit::View MakeView();
  // The finger's picture, and where its tip lies in it, from the top left.
  static constexpr engine::Vec2 FingerSize{72, 84}, FingerTip{28, 3};

  engine::Ref<engine::Node> GamePanel_AskPanel_Rect;
  engine::Ref<engine::AlphaGroup> ButtonsGroup;
  engine::Ref<AskItemUI> GamePanel_AskItemTemplate;
  engine::Ref<engine::AlphaGroup> GamePanel_AskFingerTipCG;
  engine::Ref<GamePanelAutoSizeSplitUI> split;
  engine::Ref<TalkPanel> talkPanel;
  engine::Ref<RedFlowerUI> redFlower;

  // Empty and down, for a new life.
  void Reset();
  AskItemUI& AddButton();
  // Puts the player's waiting bubble into the chat and hands it to `initAskItemAction`, which adds the buttons. Ends
  // when `selectedAskFun` says that one was clicked.
  engine::Job ShowEventAskProgressTask(std::function<void(TalkItemUI&)> initAskItemAction,
                                       std::function<bool()> selectedAskFun);

 private:
  void SetUp(bool up);
  void PointAtAChoice();
};
