/*
 * Lets a timeline clip play a sound by name. The clip holds a behaviour as a pattern and hands out
 * a copy for each showing, so each showing has its own stop action. OnPlay stores that action when
 * it starts a loop, and OnPause takes it out and runs it.
 */
#pragma once

#include <memory>
#include <string>

#include "data/config/asset_bundle_type.h"
#include "engine/animation/timeline.h"
#include "kit/sound/sound_manager.h"

// Plays a sound from a bundle while a timeline is inside its clip.
class PlaySoundimeLineBehaviour : public engine::TimelineBehaviour {
 public:
  std::string SoundName;
  ::AssetBundleType AssetBundleType = ::AssetBundleType::EnemyAnim;
  std::string BasePath = "Sounds";
  bool Loop = false;
  engine::Ref<engine::TimelineDirector> playableDirector;
  SoundManager::StopAction CloseSoundAction;

  void OnCreate(engine::TimelineDirector& director) override { playableDirector = director; }
  void OnPlay() override;
  void OnPause() override;
  // Stops a loop that is still running; after a pause the action is already empty and nothing
  // happens.
  void OnDestroy() override { OnPause(); }
};

class PlaySoundTimeLineClip : public engine::TimelineClip {
 public:
  // Every showing gets a copy of it.
  PlaySoundimeLineBehaviour playSoundimeLineBehaviour;

  std::unique_ptr<engine::TimelineBehaviour> CreateBehaviour() const override {
    return std::make_unique<PlaySoundimeLineBehaviour>(playSoundimeLineBehaviour);
  }
};

using PlaySoundTimeLineTrack = engine::TrackOf<PlaySoundTimeLineClip>;
