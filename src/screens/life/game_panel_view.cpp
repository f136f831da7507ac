/*
 * Builds the life screen and ties its parts together. Chat puts the talk, the choices and the tray
 * edge under one split component, and MakeView adds the stage, the skip button and the status bar
 * around it. The links between parts come last, because they copy references that are filled only
 * while the child views are built.
 */
#include "kit/controls/frames.h"
#include "screens/life/chat/auto_size_split.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/event_presenter.h"
#include "screens/life/chat/skip_button.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/game_panel.h"
#include "screens/life/stage/stage.h"
#include "screens/life/stage/status_bar.h"

using namespace engine;
using namespace kit;

namespace {

// The edge of the tray on which the choices come up.
View TrayEdge() {
  constexpr float Height = 12, Trim = 4;
  // The gold strip takes the bottom 4 of the 12 units and leaves 8 of red above it.
  return Layers(View().Filled(theme::Gold).Height(Trim).DockBottom()).Filled(theme::Red).Height(Height);
}

View Chat(GamePanelUI& panel) {
  const View chat = View().Named("Chat");
  GamePanelAutoSizeSplitUI& split = chat.Component<GamePanelAutoSizeSplitUI>();
  chat.Holding(TalkPanel::MakeView().As(panel.talkPanel).As(split.TalkTrans).DockTop(),
               ChoicePanel::MakeView().As(panel.choicePanel).As(split.AskTrank).DockTop(),
               TrayEdge().As(split.SolidTrans).DockTop());
  // Only possible after Holding, whose As call fills panel.choicePanel.
  panel.choicePanel->split = split;
  return chat;
}

}  // namespace

View GamePanelUI::MakeView(ScreenShell& shell) {
  const View view = Paper().Named("GamePanel");
  GamePanelUI& panel = view.Component<GamePanelUI>();
  EventPresenter& presenter = view.As(panel.presenter).Component<EventPresenter>();
  presenter.shell = shell;

  constexpr float ChatTop = theme::BarHeight + Stage::Height;
  // Places the button over the stage, just above the chat. With y counting upwards, a ChatTop of
  // 300, a TouchSize of 48 and a SmallGap of 4 would give -248, so its lower edge lies at -296, 4
  // above the chat.
  constexpr Vec2 SkipPlace{-theme::Gap, theme::SmallGap - ChatTop + theme::TouchSize};
  view.Holding(Chat(panel).Stretch({0, ChatTop, 0, 0}),
               Stage::MakeView(shell).As(panel.stage).DockTop(theme::BarHeight),
               SkipButtonUI::MakeView().As(presenter.skipButton).Pin(Align::TopRight, SkipPlace),
               StatusBar::MakeView().As(panel.statusBar).DockTop());

  presenter.talkPanel = panel.choicePanel->talkPanel = panel.talkPanel;
  presenter.choicePanel = panel.choicePanel;
  panel.choicePanel->redFlower = panel.stage->redFlower;
  return view;
}
