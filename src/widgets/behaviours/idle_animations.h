#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"

// Plays a clip now and then, after a random pause each time.
class IntervalPlayAnimation : public engine::Component {
 public:
  engine::Ref<engine::ClipPlayer> Animation;
  engine::ClipPtr AnimationClip;
  float MinTime = 1;
  float MaxTime = 2;

 private:
  void OnCreate() override;
  void OnEnable() override { StartJob(Repeat()); }
  void OnDisable() override { StopAllJobs(); }
  engine::Job Repeat();
};

// Makes a star twinkle: plays the default clip of the player on its own node again and again, out of step with the
// other stars.
class StarBlinkControl : public engine::Component {
 public:
  float MinInterval = 1;
  float MaxInterval = 2;

 private:
  void OnCreate() override { animation_ = GetNode().Get<engine::ClipPlayer>(); }
  void OnEnable() override { StartJob(Repeat()); }
  void OnDisable() override { StopAllJobs(); }
  engine::Job Repeat();

  engine::Ref<engine::ClipPlayer> animation_;
};
