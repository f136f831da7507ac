/*
 * Drives a life from a fight record to its ending as one named job. StartFightRecordGame sets up
 * the life and calls Start, which swaps the panels and starts the job; that opens the course,
 * plays halves until none is left and awaits the ending. The presenter's ask links the steps: it
 * holds the choice of the last event, which decides how the course goes on.
 */
#include "screens/life/life_run.h"

#include <algorithm>

#include "levels/client/level_client.h"
#include "screens/life/chat/event_presenter.h"
#include "screens/life/chat/skip_button.h"
#include "screens/life/game_panel.h"
#include "screens/life/life_ending.h"
#include "screens/life/stage/stage.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

constexpr std::string_view TaskName = "GameRunningTask";

}  // namespace

kit::View LifeRun::MakeView(ScreenShell& shell, Ref<LifeRun>& field) {
  LifeRun& run = shell.GetNode().Add<LifeRun>();
  field = run;
  run.shell_ = shell;
  const kit::View view = GamePanelUI::MakeView(shell).As(run.panel);
  LifeEnding& ending = shell.GetNode().Add<LifeEnding>();
  run.ending = ending;
  // run.panel is filled by the As call above, so the talk panel can be handed on only now.
  ending.talkPanel = run.panel->talkPanel;
  ending.shell = shell;
  ending.OnReplay.Subscribe(run, &LifeRun::StartFightRecordGame);
  return view;
}

void LifeRun::Start(FileData::FightRecord fightRecord) {
  shell_->SetPanelObj->SetActive(false);
  // The chat scrolls only while it is running, so its panel comes up before the job that fills it.
  shell_->GamePanelObj->SetActive(true);
  StartJob(TaskName, GameRunningTask(std::move(fightRecord)));
}

void LifeRun::Stop() { StopJob(TaskName); }

void LifeRun::StartFightRecordGame(FileData::FightRecord fightRecord) {
  DataController& controller = DataController::Instance();
  controller.InitGame();
  ITransfer& life = *controller.runningData;
  life.SetProperty(RunningData::Sex, fightRecord.Sex);
  life.SetProperty(RunningData::PlayerIdentity, fightRecord.PlayerIdentity);
  life.ResetSelectNaturalGift(fightRecord.NaturalGifts);
  life.SetProperty(RunningData::RelativeIdentity, fightRecord.RelativeIdentity);
  // A record with no halves leaves HomeAndAway as InitGame left it.
  if (!fightRecord.FightDatas.empty()) {
    life.SetProperty(RunningData::HomeAndAway, fightRecord.FightDatas.front().HomeAndAway);
  }

  // Has to be set before Start, whose job reads the life from the shell.
  shell_->transfer = controller.runningData;
  Start(std::move(fightRecord));
}

Job LifeRun::GameRunningTask(FileData::FightRecord fightRecord) {
  OpenLife(std::move(fightRecord));
  do {
    co_await PlayHalf();
  } while (course_->MoveToNextHalf());
  co_await ending->Play(course_);
}

void LifeRun::OpenLife(FileData::FightRecord fightRecord) {
  DataController& controller = DataController::Instance();
  shell_->SetUIState(UIStateType::Game);
  shell_->transfer->GameState = ITransfer::GameStateType::Play;
  controller.FileData().CurrentFreeUpdateTagCount = 0;
  controller.Save();

  // A new object for each life: buttons on an earlier result card may still hold the old course.
  course_ = std::make_shared<LifeCourse>(controller, shell_->transfer, std::move(fightRecord));
  firstEvent_ = true;
  panel->Prepare(*course_);
}

Job LifeRun::PlayHalf() {
  // A choice from the half before must not affect the first fetch of this one.
  panel->presenter->ask = nullptr;
  selfCustomEvent_ = IsOwnLevel();
  const NarrationData* opening = course_->OpenHalf();
  const EventData* fetched = GetNextEvent();
  // If a half has no events, firstEvent_ stays true and the gauge is bound in a later one.
  if (firstEvent_ && fetched) panel->stage->BindGauge(*course_->GetGauge(), course_->Life());
  co_await panel->presenter->ShowNarrationTask(opening);

  co_await PlayEvents(fetched);

  // Turns fast-forward off, so the closing narration runs at reading pace.
  panel->presenter->InitSkipButton();
  co_await panel->presenter->ShowNarrationTask(course_->CloseHalf());
}

Job LifeRun::PlayEvents(const EventData* fetchedAtOpening) {
  // A later half passes over the event that it fetched as it opened. Its record holds that event all the same, and a
  // replay passes over it again.
  const EventData* event = firstEvent_ ? fetchedAtOpening : GetNextEvent();
  for (; event; event = GetNextEvent()) {
    // The exchange stands first so that the flag is cleared for levels too, though they upload no
    // start.
    if (std::exchange(firstEvent_, false) && !course_->IsLevel()) {
      DataController::Instance().UploadEvent_GameStart(*course_->Life());
    }
    co_await panel->presenter->ShowEventTask(event, selfCustomEvent_);
    // Reads ask only after the event's job is done, and may end the half while events remain.
    if (!course_->AdvanceAfter(*event, panel->presenter->ask)) break;
  }
}

const EventData* LifeRun::GetNextEvent() {
  const EventData* event = course_->GetNextEvent(panel->presenter->ask);
  // In a level the button stays as InitSkipButton left it, hidden.
  if (event && !course_->IsLevel()) {
    panel->presenter->skipButton->SetShowState(
        DataController::Instance().FileData().IsPassedEvent(event->EventStruct.ID));
  }
  return event;
}

bool LifeRun::IsOwnLevel() const {
  return course_->IsLevel() &&
         std::ranges::count(LevelClient::Instance().SelfCreateCustomEvents, course_->Record().CustomEvent) > 0;
}
