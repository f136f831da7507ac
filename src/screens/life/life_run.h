#pragma once

#include <memory>

#include "kit/look/view.h"
#include "sim/life_course.h"

class GamePanelUI;
class LifeEnding;
class ScreenShell;

// Plays one life on the game panel: its halves event by event, then its ending. It sits on the main screen's node, so
// it goes on while the panel is hidden. The whole life is one job, and stopping that stops whatever it waits on.
class LifeRun : public engine::Component {
 public:
  // The game panel. The run itself goes on the shell's node.
  static kit::View MakeView(ScreenShell& shell, engine::Ref<LifeRun>& field);

  engine::Ref<GamePanelUI> panel;
  engine::Ref<LifeEnding> ending;

  // Plays the shell's `transfer` on the game panel, which takes the set panel's place, after stopping the life before
  // it.
  void Start(FileData::FightRecord fightRecord);
  // Sets up a new life as the record began, and plays it.
  void StartFightRecordGame(FileData::FightRecord fightRecord);
  void Stop();

  // Of the life that was started last; null before the first.
  const LifeCourse* Course() const { return course_.get(); }

 private:
  engine::Job GameRunningTask(FileData::FightRecord fightRecord);
  void OpenLife(FileData::FightRecord fightRecord);
  engine::Job PlayHalf();
  engine::Job PlayEvents(const EventData* fetchedAtOpening);
  const EventData* GetNextEvent();
  bool IsOwnLevel() const;

  engine::Ref<ScreenShell> shell_;
  std::shared_ptr<LifeCourse> course_;
  bool selfCustomEvent_ = false;
  bool firstEvent_ = true;  // No event of the life has been shown yet.
};
