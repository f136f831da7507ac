/*
 * Runs the player's turn. ShowEventAskProgressTask puts up a waiting bubble, lets the caller add
 * the buttons, raises the tray and looks each frame whether one was clicked. SetUp switches the
 * tray between its two states; the old buttons stay in it until the next turn or Reset clears
 * them.
 */
#include "screens/life/chat/choice_panel.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/ui/text.h"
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
  // Comes after SetUp, which changes the target that this jumps to.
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
  // The layout is refreshed once the buttons are in, so that the tray rises with their height.
  split->Refrash();
  SetUp(true);
  redFlower->SetOffered(true);
  talkPanel->SetTalkPanelDown(SlideSeconds);

  for (float waited = 0; !selectedAskFun(); waited += Time::Delta()) {
    // The hint starts after two seconds. It is placed anew each frame, so the finger follows a
    // tray that is still sliding.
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

// The tip touches the face just after the title's words, high enough for the hand to stay on the button. A title
// that leaves no room there has the hand below its words instead, at the end of the face.
void ChoicePanel::PointAtAChoice() {
  constexpr float Gap = theme::SmallGap, BelowTop = 8;
  const std::vector<Node*>& buttons = GamePanel_AskPanel_Rect->Children();
  if (buttons.empty()) return;
  // Points at the second button where there is one, otherwise at the first.
  const AskItemUI* button = buttons[buttons.size() > 1 ? 1 : 0]->Get<AskItemUI>();
  if (!button) return;
  const Node& title = button->ValueText->GetNode();
  float wordsEnd = 0, wordsBottom = std::numeric_limits<float>::max();
  for (const TextLayout::Line& line : button->ValueText->Layout().Lines()) {
    wordsEnd = std::max(wordsEnd, line.area.x + line.area.width);
    // Heights grow upwards here, so the smallest y is the bottom of the last line.
    wordsBottom = std::min(wordsBottom, line.area.y);
  }
  const Rect box = title.LocalRect(), face = button->SelfButton->GetNode().WorldBounds();
  // Brought into the title's own coordinates, to be comparable with the ends of the words.
  const float faceEnd = title.ToLocal({face.x + face.width, face.y, 0}).x;
  Vec2 touch{wordsEnd + Gap + FingerTip.x, box.y + box.height - BelowTop};
  // The hand reaches 72 - 28 = 44 to the right of its tip. On a face that ends at 400, a touch at
  // 370 would need 414, so the tip moves back to 356. The tip also lies 3 below the picture's top,
  // so going down by 3 + 1 leaves a gap of 1 under the words.
  if (touch.x + FingerSize.x - FingerTip.x > faceEnd) {
    touch = {faceEnd - (FingerSize.x - FingerTip.x), wordsBottom - FingerTip.y - 1};
  }

  Node& finger = GamePanel_AskFingerTipCG->GetNode();
  finger.SetActive(true);
  finger.SetWorldPosition(title.ToWorld({touch, 0}));
  GamePanel_AskFingerTipCG->SetAlpha(1);
}
