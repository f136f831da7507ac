/*
 * Plays narrations and events into the chat, one line after another. ShowEventTask says the
 * questions, settles which choice is taken and hands it to Choices::Take. Lines of the player go
 * through the choice panel and wait for a click, unless they open the event or a known event is
 * being sped through. The skip button sets the flag behind that speed.
 */
#include "screens/life/chat/event_presenter.h"

#include "data/language/multilingualism.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/choices.h"
#include "screens/life/chat/skip_button.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

constexpr float SecondsPerLine = 2;
constexpr float SecondsPerAnswer = 1;  // The player knows roughly what they have just said.

std::string TextOf(const std::string& key) { return Multilingualism::Instance().GetValue(key, true); }

struct PlayersLine {
  std::string caption;
  std::string text;
};

// "[给她续上茶]大姑，水。" puts the bracketed words on the button. Any other line is its own caption.
PlayersLine SplitPlayersLine(const std::string& line) {
  const std::size_t close = line.starts_with('[') ? line.find(']') : std::string::npos;
  // A line with an opening bracket but no closing one stays whole as well.
  if (close == std::string::npos) return {line, line};
  return {line.substr(1, close - 1), line.substr(close + 1)};
}

}  // namespace

void EventPresenter::OnCreate() {
  skipButton->OnClickButton.Subscribe(*this, &EventPresenter::SkipButtonUI_OnClickButton);
}

void EventPresenter::SkipButtonUI_OnClickButton(SkipButtonUI& skipButtonUI) {
  // The button's state is read before it is changed, and the flag and the button then get the same
  // value.
  PassEventAddSpeedState = !skipButtonUI.SkipState();
  skipButtonUI.SetState(PassEventAddSpeedState);
}

void EventPresenter::InitSkipButton() {
  PassEventAddSpeedState = false;
  skipButton->SetState(false);
  skipButton->SetShowState(false);
}

TalkItemUI::Speed EventPresenter::SpeedFunc(bool known) const {
  // Hands out a function and not a number, so that a press on the skip button can still change the
  // speed of a line under way.
  return [presenter = Ref<const EventPresenter>(this), known] { return presenter->SpeedFactor(known); };
}

Job EventPresenter::ShowNarrationTask(const NarrationData* narrationData) {
  if (!narrationData) co_return;
  for (const TalkLine& line : narrationData->Talks) {
    // Narration is paced as known, whatever the save record says. Where Say gives no bubble there
    // is no pause either.
    if (talkPanel->Say(line.speaker, TextOf(line.key))) co_await Pause(SecondsPerLine, true);
  }
}

Job EventPresenter::ShowEventTask(const EventData* eventData, bool selfCustomEvent) {
  // Read once at the start, so that all lines of the event are treated alike.
  const bool known = DataController::Instance().FileData().IsPassedEvent(eventData->EventStruct.ID);
  bool opensEvent = true;
  for (const TalkLine& line : eventData->Questions()) co_await ShowLine(line, std::exchange(opensEvent, false), known);

  const std::span<const EventData::Ask> choices = eventData->AskCollection();
  // A single choice is taken without asking. With none, `ask` stays null and nothing is taken;
  // with two or more, AwaitChoice fills it.
  ask = choices.size() == 1 ? &choices.front() : nullptr;
  if (choices.size() > 1) co_await AwaitChoice(eventData, selfCustomEvent, known);
  if (ask) Choices::Take(*shell, *ask);
  co_await NextFrame();
}

Job EventPresenter::ShowLine(TalkLine line, bool opensEvent, bool known) {
  std::string text = TextOf(line.key);
  if (line.speaker == TalkLine::Player) {
    const PlayersLine parts = SplitPlayersLine(text);
    const bool fast = known && PassEventAddSpeedState;
    // Spoken without a button, the line drops its bracketed caption and goes on as an ordinary one
    // below.
    if (!opensEvent && !fast) co_return co_await AwaitPlayersLine(parts.caption, parts.text, known);
    text = parts.text;
  }
  if (talkPanel->Say(line.speaker, text, SpeedFunc(known))) co_await Pause(SecondsPerLine, known);
}

// The strings are taken by value, so that they live in the job across its waits.
Job EventPresenter::AwaitPlayersLine(std::string caption, std::string text, bool known) {
  // Shared, because the buttons outlast this job.
  const auto clicked = std::make_shared<bool>(false);
  Ref<TalkItemUI> bubble;
  // May refer to this job's locals, because the job waits below until the panel is done with it.
  // The click handler holds the shared flag instead.
  const auto addButton = [&](TalkItemUI& waiting) {
    bubble = waiting;
    AskItemUI& button = choicePanel->AddButton();
    button.SetClicksAloud();
    button.Set(caption, shell->transfer);
    button.OnClick.Subscribe([clicked] { *clicked = true; });
  };
  co_await choicePanel->ShowEventAskProgressTask(addButton, [&] { return *clicked; });

  // The waiting bubble itself becomes the spoken line, so no second one is added.
  bubble->SetText(text, SpeedFunc(known));
  talkPanel->SetTalkPanelDown(0);
  co_await Pause(SecondsPerAnswer, known);
}

Job EventPresenter::AwaitChoice(const EventData* eventData, bool selfCustomEvent, bool known) {
  // Points to the chosen entry in the event's own list, so the event data must outlive the
  // buttons.
  const auto clicked = std::make_shared<const EventData::Ask*>(nullptr);
  Ref<TalkItemUI> bubble;
  const auto addButtons = [&](TalkItemUI& waiting) {
    bubble = waiting;
    for (const EventData::Ask& choice : eventData->AskCollection()) {
      Choices::Offer(*shell, choicePanel->AddButton(), choice, selfCustomEvent,
                     [clicked, &choice] { *clicked = &choice; });
    }
  };
  co_await choicePanel->ShowEventAskProgressTask(addButtons, [&] { return *clicked != nullptr; });

  ask = *clicked;
  talkPanel->SetTalkPanelDown(0);
  // A choice without an answer text takes its waiting bubble away and skips the pause. `ask` is
  // already set, so it is still taken.
  if (ask->AskResultLanguage.empty()) co_return bubble->GetNode().Destroy();
  bubble->SetText(TextOf(ask->AskResultLanguage), SpeedFunc(known));
  co_await Pause(SecondsPerAnswer, known);
}
