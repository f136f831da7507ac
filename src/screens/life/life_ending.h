#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "sim/life_course.h"

class TalkPanel;

// What follows a life's last half: the talents that it unlocked, the result card with its ways on, and the pop-ups.
class LifeEnding : public engine::Component {
 public:
  using Course = std::shared_ptr<const LifeCourse>;

  engine::Ref<TalkPanel> talkPanel;

  // Never ends: after the pop-ups it waits for the R key, which shows the result again.
  engine::Job Play(Course course);

 private:
  void AnnounceTalents(const LifeCourse& course);
  engine::Job ShowResultCard(Course course);
};
