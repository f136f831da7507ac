#include "screens/life/chat/choice_panel.h"

#include "engine/core/time.h"
#include "framework/scene/transform_tools.h"
#include "screens/life/chat/auto_size_split.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/stage/red_flower.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace Corvane::Tools;

void ChoicePanel::Reset() {
  TransformTools::ClearAllChild(GamePanel_AskPanel_Rect);
  SetUp(false);
  split->Settle();
}

AskItemUI& ChoicePanel::AddButton() {
  AskItemUI& button = Instantiate(*GamePanel_AskItemTemplate, GamePanel_AskPanel_Rect.Get());
  button.GetNode().SetActive(true);
  return button;
}

Job ChoicePanel::ShowEventAskProgressTask(std::function<void(TalkItemUI&)> initAskItemAction,
                                          std::function<bool()> selectedAskFun) {
  constexpr float HintDelay = 2, SlideSeconds = 1;
  const Ref<TalkItemUI> bubble = talkPanel->Say(TalkLine::Player, ".....");
  TransformTools::ClearAllChild(GamePanel_AskPanel_Rect);
  co_await NextFrame();

  initAskItemAction(*bubble);
  split->Refrash();
  SetUp(true);
  redFlower->SetOffered(true);
  talkPanel->SetTalkPanelDown(SlideSeconds);

  for (float waited = 0; !selectedAskFun(); waited += Time::Delta()) {
    if (waited > HintDelay && !DataController::Instance().FileData().Tipped) PointAtAChoice();
    co_await NextFrame();
  }

  SetUp(false);
  redFlower->SetOffered(false);
  talkPanel->SetTalkPanelDown(0);
}

void ChoicePanel::SetUp(bool up) {
  split->ShowAsk = up;
  ButtonsGroup->catchesPointer = up;  // The buttons stay while they slide away, but their turn is over.
  GamePanel_AskFingerTipCG->SetAlpha(0);
  GamePanel_AskFingerTipCG->GetNode().SetActive(false);
}

void ChoicePanel::PointAtAChoice() {
  const std::vector<Node*>& buttons = GamePanel_AskPanel_Rect->Children();
  if (buttons.empty()) return;
  Node& finger = GamePanel_AskFingerTipCG->GetNode();
  finger.SetActive(true);
  finger.SetWorldPosition(buttons[buttons.size() > 1 ? 1 : 0]->WorldPosition());
  GamePanel_AskFingerTipCG->SetAlpha(1);
}
