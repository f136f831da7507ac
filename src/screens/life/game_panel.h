#pragma once

#include "kit/look/view.h"

class ChoicePanel;
class EventPresenter;
class LifeCourse;
class ScreenShell;
class Stage;
class StatusBar;
class TalkPanel;

// The screen of a life. From the top: the status bar, the stage with the relative, the chat, and the choices.
class GamePanelUI : public engine::Component {
 public:
  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<StatusBar> statusBar;
  engine::Ref<Stage> stage;
  engine::Ref<TalkPanel> talkPanel;
  engine::Ref<ChoicePanel> choicePanel;
  engine::Ref<EventPresenter> presenter;

  // Clears away the life before and seats this one's relative.
  void Prepare(const LifeCourse& course);
};
