/*
 * Readies the game panel for a life by handing the life's data to each part in turn.
 */
#include "screens/life/game_panel.h"

#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/event_presenter.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/stage/stage.h"
#include "screens/life/stage/status_bar.h"
#include "sim/data_controller.h"
#include "sim/life_course.h"

void GamePanelUI::Prepare(const LifeCourse& course) {
  ITransfer& life = *course.Life();
  // Null if the table lacks the identity; the status bar and the stage are both handed it as it
  // is.
  const auto* relative = DataController::Instance().Tables().RelativeIdentityDataDic.Find(course.RelativeIdentityID());
  statusBar->Show(life, relative);
  stage->Seat(relative);
  talkPanel->Reset({.playerIsWoman = life.GetProperty(RunningData::Sex) == 1, .writtenByPlayer = course.IsLevel()});
  choicePanel->Reset();
  presenter->InitSkipButton();
}
