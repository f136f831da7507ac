#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "sim/life_course.h"

class ResultTalkItemUI;
class ScreenShell;
class TalkPanel;

// What follows a life's last half: the talents that it unlocked, the result card with its ways on, and the pop-ups.
class LifeEnding : public engine::Component {
 public:
  using Course = std::shared_ptr<const LifeCourse>;

  engine::Ref<TalkPanel> talkPanel;
  engine::Ref<ScreenShell> shell;

  // The result card's New game, once the set panel has taken the game panel's place: the life that ended, or null for
  // a level, whose fixed identity was not the player's choice.
  engine::Event<const ITransfer*> OnNewGame;
  // Replay, once the ad has been watched.
  engine::Event<const FileData::FightRecord&> OnReplay;

  // Never ends: after the pop-ups it waits for the R key, which shows the result again.
  engine::Job Play(Course course);

 private:
  void AnnounceTalents(const LifeCourse& course);
  engine::Job ShowResultCard(Course course);
  void NewGame(const LifeCourse& course);
  void Replay(const Course& course);
  void Share(ResultTalkItemUI& card);
};
