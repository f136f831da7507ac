#pragma once

#include <string>

#include "engine/scene/node.h"
#include "kit/chat/talk_item.h"
#include "sim/records/event_data.h"

class ChoicePanel;
class ScreenShell;
class SkipButtonUI;
class TalkPanel;
struct NarrationData;

// Tells events and narrations line by line, at reading pace or fast-forwarded, and takes the player's choice. Its jobs
// are awaited by the life's, and stop with it.
class EventPresenter : public engine::Component {
 public:
  engine::Ref<TalkPanel> talkPanel;
  engine::Ref<ChoicePanel> choicePanel;
  engine::Ref<SkipButtonUI> skipButton;
  engine::Ref<ScreenShell> shell;

  bool PassEventAddSpeedState = true;  // Fast-forward. It hurries narrations, and events that were passed before.
  float PassEventAddSpeedRate = 10;
  const EventData::Ask* ask = nullptr;  // The choice taken in the last event, if it had any.

  // `eventData` must outlast the job. `selfCustomEvent`: it is from a level of the player's own making.
  engine::Job ShowEventTask(const EventData* eventData, bool selfCustomEvent);
  engine::Job ShowNarrationTask(const NarrationData* narrationData);
  // Fast-forward off, and its button hidden.
  void InitSkipButton();
  // Flips fast-forward, as the button asks.
  void SkipButtonUI_OnClickButton(SkipButtonUI& skipButtonUI);

 private:
  void OnCreate() override;

  engine::Job ShowLine(TalkLine line, bool opensEvent, bool known);
  engine::Job AwaitPlayersLine(std::string caption, std::string text, bool known);
  engine::Job AwaitChoice(const EventData* eventData, bool selfCustomEvent, bool known);

  // `known` lines may be hurried.
  float SpeedFactor(bool known) const { return known && PassEventAddSpeedState ? PassEventAddSpeedRate : 1; }
  TalkItemUI::Speed SpeedFunc(bool known) const;
  engine::Wait Pause(float seconds, bool known) const { return engine::Seconds(seconds / SpeedFactor(known)); }
};
