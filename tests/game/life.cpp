#include "game/life.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "screens/awards/steam_tip.h"
#include "screens/life/chat/auto_size_split.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/life_run.h"
#include "screens/main/panel_navigation.h"
#include "screens/setup/set_panel.h"

namespace test {

using namespace engine;

namespace {

void StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Current().Step(FrameSeconds);
}

bool IsPlayersTurn() { return GamePanel().choicePanel->split->ShowAsk; }

int WeakestValueAfter(const AskItemUI* button) {
  if (button->IsLocked()) return std::numeric_limits<int>::min();
  const auto* effect = button->Ask && button->Ask->AskUpdateParam ? &*button->Ask->AskUpdateParam : nullptr;
  const auto after = [&](int id) { return button->Transfer->GetProperty(id) + (effect ? effect->GetFixValue(id) : 0); };
  return std::min({after(RunningData::Mood), after(RunningData::NB), after(RunningData::Money)});
}

}  // namespace

GamePanelUI& GamePanel() { return *Player::UI().lifeRun->panel; }

std::vector<std::string> ChatLines() {
  std::vector<std::string> lines;
  for (const TalkItemUI* bubble : GamePanel().talkPanel->GamePanel_TalkPanel_Rect->GetAllInChildren<TalkItemUI>()) {
    lines.push_back(bubble->ValueText->GetText());
  }
  return lines;
}

ResultTalkItemUI* ResultCard() {
  const std::vector<Node*>& items = GamePanel().talkPanel->GamePanel_TalkPanel_Rect->Children();
  return items.empty() ? nullptr : items.back()->Get<ResultTalkItemUI>();
}

void WaitUntil(const std::function<bool()>& done) {
  constexpr int MaxFrames = 600;
  for (int frame = 0; !done(); ++frame) {
    if (frame == MaxFrames) throw std::runtime_error("the life does not get to where the test waits for it");
    Engine::Current().Step(Time::MaxDelta);
  }
}

void LetSettle() { StepFrames(80); }

void StartLife() {
  const SetPanelUI& panel = *Player::UI().setPanel;
  if (const SteamTip& notice = *Player::UI().navigation->SteamTip; notice.IsRunning()) {
    WaitUntil([&] { return notice.CloseRect->IsInteractable(); });
    Click(*notice.CloseRect);
  }
  Click(*panel.SetPanel_StartGameButton);
  if (panel.NoSelectNaturalGiftTipUI->IsRunning()) Click(*panel.NoSelectNaturalGiftTipUI->YesButton);
}

std::vector<AskItemUI*> AwaitChoices() {
  WaitUntil([] { return IsPlayersTurn() || ResultCard(); });
  if (!IsPlayersTurn()) return {};
  constexpr int SlideFrames = 30;
  StepFrames(SlideFrames);
  return GamePanel().choicePanel->GamePanel_AskPanel_Rect->GetAllInChildren<AskItemUI>();
}

AskItemUI& AwaitChoice(std::string_view part) {
  for (AskItemUI* button : AwaitChoices()) {
    if (button->ValueText->GetText().find(part) != std::string::npos) return *button;
  }
  throw std::runtime_error(fmt::format("no choice says \"{}\"", part));
}

void Pick(std::string_view part) {
  Click(*AwaitChoice(part).SelfButton);
  StepFrames(1);
}

ResultTalkItemUI& PlayToResult() {
  for (auto buttons = AwaitChoices(); !buttons.empty(); buttons = AwaitChoices()) {
    Click(*std::ranges::max(buttons, {}, WeakestValueAfter)->SelfButton);
    WaitUntil([] { return !IsPlayersTurn(); });
  }
  WaitUntil([] { return ResultCard()->Group->catchesPointer; });
  LetSettle();
  return *ResultCard();
}

std::vector<UIStateType> ClosePopUps() {
  constexpr std::array PopUps{UIStateType::SpecialResultAward, UIStateType::SpecialNaturalGiftAward,
                              UIStateType::AllEventPassAward};
  constexpr std::size_t MaxPopUps = 50;
  constexpr float NearTheBottom = 40;
  std::vector<UIStateType> closed;
  while (std::ranges::count(PopUps, Player::UI().UIState()) > 0) {
    if (closed.size() == MaxPopUps) throw std::runtime_error("a pop-up does not close");
    closed.push_back(Player::UI().UIState());
    ClickAt({CenterOf(Player::UI().GetNode()).x, NearTheBottom});
    StepFrames(3);
  }
  return closed;
}

}  // namespace test
